#pragma once
// What a project says about itself as a document: the title block's fields of its drawing and
// of its design record (ISO 7200). Plain texts, kept with the project's inputs so that a project
// file, undo and every output carry them together.
#include <array>
#include <string>

struct ProjectDocument {
    std::string title, number, revision, designed, checked, approved, customer, issued, notes;
    bool operator==(const ProjectDocument&) const = default;
};

// The fields by their key in the project file's "document" section, in the editor's order.
struct DocumentField {
    const char* key;
    std::string ProjectDocument::*text;
};
inline constexpr std::array<DocumentField, 9> DocumentFields{{
    {"title", &ProjectDocument::title},
    {"number", &ProjectDocument::number},
    {"revision", &ProjectDocument::revision},
    {"designed", &ProjectDocument::designed},
    {"checked", &ProjectDocument::checked},
    {"approved", &ProjectDocument::approved},
    {"customer", &ProjectDocument::customer},
    {"issued", &ProjectDocument::issued},
    {"notes", &ProjectDocument::notes},
}};
