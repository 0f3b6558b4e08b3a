#pragma once
// Every value a user sets for a project, in one table (InputList.h): the key it has in a
// project file, what it holds, its limits and start value, and the store members it fills.
// The editors build their controls from the table, the project file and the command line read
// it, and DeriveStore turns the values into the parameter store with no window.
#include "Params.h"
#include "ProjectDocument.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The editor an input belongs to; its section in a project file.
enum class InputSection { Project, Scene };

enum class InputKind {
    Check,  // true/false
    Number,  // a spin edit's value, shown with `decimals`
    Choice,  // the item of a radio group, 0-based
    ColourIndex,  // a cell of the 16-colour grid
    Brightness,  // a colour's brightness track bar, 1..16
    Opacity,  // an opacity track bar, 1..64
    Material,  // a material's name from the library; "" for "Свой материал"
    PipeSizeName,  // a size's name from the pipe tables; "" for "Свой размер"
};

// Whether an input of the kind holds a name (Text) rather than a number.
constexpr bool HoldsName(InputKind kind) { return kind == InputKind::Material || kind == InputKind::PipeSizeName; }

enum class Input : int {
#define INPUT(id, row) id,
#include "InputList.h"
#undef INPUT
    Count
};
inline constexpr std::size_t InputCount = static_cast<std::size_t>(Input::Count);

struct InputEntry {
    Input id;
    const char* key;  // in the project file
    InputSection section;
    InputKind kind;
    double minimum = 0, maximum = 0;
    double step = 1;  // Number only
    int decimals = 0;  // Number only
    double start = 0;  // a check's start is 0 or 1; a name's is always ""
    const char* fills;  // the store members DeriveStore sets from it; "" for none
    // Copied one to one into the single member `fills` names; else DeriveStore computes it.
    bool direct = true;
    // A number whose minimum stands for "no value": a project file writes null for it and the
    // editor shows a text there instead of the number.
    bool noneAtMinimum = false;
    // A choice a project file writes by name: its items' names, separated by spaces; "" for a
    // choice written as its number.
    const char* itemNames = "";
};

// The table, in the editors' order; ProjectInputEntries()[i].id == Input(i).
std::span<const InputEntry> ProjectInputEntries();
const InputEntry& EntryOf(Input input);
// The input a file key names; nothing for a key no input has.
std::optional<Input> InputByKey(std::string_view key);

// The values of every input; a new one holds the start values.
class ProjectInputs {
public:
    ProjectInputs();

    double Number(Input input) const { return numbers_[Index(input)]; }
    int Integer(Input input) const { return static_cast<int>(numbers_[Index(input)]); }
    bool Checked(Input input) const { return numbers_[Index(input)] != 0; }
    const std::string& Text(Input input) const { return texts_[Index(input)]; }

    void SetNumber(Input input, double value) { numbers_[Index(input)] = value; }
    void SetChecked(Input input, bool checked) { numbers_[Index(input)] = checked ? 1 : 0; }
    void SetText(Input input, std::string text) { texts_[Index(input)] = std::move(text); }

    // The project as a document (title block, notes): held with the inputs so that undo, the
    // project file and every output take it along; the project editor's.
    const ProjectDocument& Document() const { return document_; }
    void SetDocument(ProjectDocument document) { document_ = std::move(document); }

    // Takes the values of one editor's inputs from other.
    void TakeSection(InputSection section, const ProjectInputs& other);

    bool operator==(const ProjectInputs&) const = default;

private:
    static std::size_t Index(Input input) { return static_cast<std::size_t>(input); }
    std::array<double, InputCount> numbers_{};
    std::array<std::string, InputCount> texts_{};
    ProjectDocument document_;
};

// The name of a choice's item in a project file; "" for a choice written as its number or an
// item past the names. The item a name stands for; none for a name the choice has not.
std::string ChoiceItemName(const InputEntry& entry, int item);
std::optional<int> ChoiceItemByName(const InputEntry& entry, std::string_view name);

// A number as its control keeps it: within the limits, rounded to the shown decimals
// (integer kinds to whole numbers).
double Bounded(const InputEntry& entry, double value);

// The longest chord the pipe allows: its outer diameter.
double LongestChord(const ProjectInputs& inputs);

// Whether the input is copied one to one into the store member it names.
bool CopiesDirectly(Input input);

// The store from the inputs. The project editor's part also keeps the chord within the pipe
// and calculates the sounding path; the scene editor's part is the axes, grids and background.
void DeriveProjectStore(const ProjectInputs& inputs, Parameters& p);
void DeriveSceneStore(const ProjectInputs& inputs, Parameters& p);
inline void DeriveStore(const ProjectInputs& inputs, Parameters& p)
{
    DeriveProjectStore(inputs, p);
    DeriveSceneStore(inputs, p);
}
