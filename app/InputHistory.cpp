#include "InputHistory.h"

#include "editors/ProjectControls.h"
#include "editors/ProjectEditor.h"
#include "editors/SceneEditor.h"
#include "files/OutsideText.h"
#include "model/SceneTexture.h"
#include "project/InputCaptions.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>
#include <vector>

namespace {

QString UndoText() { return InputHistory::tr("Отменить"); }
QString RedoText() { return InputHistory::tr("Повторить"); }

constexpr int NoCause = -1;
constexpr int FirstTexture = static_cast<int>(InputCount);
// The document's fields, in DocumentFields' order, after the textures.
constexpr int FirstDocumentField = FirstTexture + static_cast<int>(SceneTextureCount);

// Runs of these are one step (typing in a document's field too); a click on a check box, an
// item or a colour is a step each.
bool Mergeable(int cause)
{
    if (cause >= FirstDocumentField) return true;
    if (cause < 0 || cause >= FirstTexture) return false;
    const InputKind kind = EntryOf(static_cast<Input>(cause)).kind;
    return kind == InputKind::Number || kind == InputKind::Brightness || kind == InputKind::Opacity;
}

bool Differs(const ProjectInputs& a, const ProjectInputs& b, Input input)
{
    return a.Number(input) != b.Number(input) || a.Text(input) != b.Text(input);
}

}  // namespace

class InputHistory::Step : public QUndoCommand {
public:
    Step(InputHistory& history, InputsState before, InputsState after, int cause, int run)
        : history_(history), before_(std::move(before)), after_(std::move(after)), cause_(cause), run_(run)
    {
        setText(history_.Describe(before_, after_, cause_));
    }

    int id() const override { return Mergeable(cause_) ? cause_ : -1; }

    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const Step*>(other);
        if (next->run_ != run_ || next->cause_ != cause_) return false;
        after_ = next->after_;
        setText(history_.Describe(before_, after_, cause_));
        // A run that came back to where it started is no step at all.
        setObsolete(before_ == after_);
        return true;
    }

    void undo() override { history_.Restore(before_); }

    void redo() override
    {
        // When pushed, the editors already show the change.
        if (done_) history_.Restore(after_);
        done_ = true;
    }

private:
    InputHistory& history_;
    InputsState before_, after_;
    int cause_;
    int run_;
    bool done_ = false;
};

InputHistory::InputHistory(QObject* parent)
    : QObject(parent), stack_(new QUndoStack(this)), undo_(new QAction(UndoText(), this)),
      redo_(new QAction(RedoText(), this))
{
    undo_->setObjectName("UndoAction");
    redo_->setObjectName("RedoAction");
    // The editors are separate windows: the keys work wherever the focus is.
    undo_->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    redo_->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    for (QAction* action : {undo_, redo_}) {
        action->setShortcutContext(Qt::ApplicationShortcut);
        action->setEnabled(false);
    }
    connect(undo_, &QAction::triggered, this, &InputHistory::Undo);
    connect(redo_, &QAction::triggered, this, &InputHistory::Redo);
    connect(stack_, &QUndoStack::canUndoChanged, undo_, &QAction::setEnabled);
    connect(stack_, &QUndoStack::canRedoChanged, redo_, &QAction::setEnabled);
    connect(stack_, &QUndoStack::undoTextChanged, this, [this](const QString& text) {
        undo_->setText(text.isEmpty() ? UndoText() : UndoText() + QStringLiteral(": ") + text);
    });
    connect(stack_, &QUndoStack::redoTextChanged, this, [this](const QString& text) {
        redo_->setText(text.isEmpty() ? RedoText() : RedoText() + QStringLiteral(": ") + text);
    });
    if (qApp) {
        connect(qApp, &QApplication::focusChanged, this, &InputHistory::EndRun);
        // A spin edit's text would take Ctrl+Z for itself.
        qApp->installEventFilter(this);
    }
}

InputHistory::~InputHistory() = default;

void InputHistory::BuildMenu(QMenu* menu)
{
    menu->addAction(undo_);
    menu->addAction(redo_);
}

void InputHistory::Attach(ProjectControls* controls, ProjectEditor* pipe, SceneEditor* scene)
{
    if (controls_) disconnect(controls_, nullptr, this, nullptr);
    for (QWidget* editor : {static_cast<QWidget*>(pipe_.data()), static_cast<QWidget*>(scene_.data())})
        if (editor) disconnect(editor, nullptr, this, nullptr);
    controls_ = controls;
    pipe_ = pipe;
    scene_ = scene;
    if (controls_ && pipe_ && scene_) {
        connect(controls_, &ProjectControls::Edited, this, &InputHistory::EditSeen);
        for (const InputWidgets* editor : {&pipe_->Widgets(), &scene_->Widgets()}) {
            for (const auto& [input, widget] : editor->All()) {
                if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
                    connect(spin, &QAbstractSpinBox::editingFinished, this, &InputHistory::EndRun);
                else if (auto* slider = qobject_cast<QSlider*>(widget))
                    connect(slider, &QSlider::sliderReleased, this, &InputHistory::EndRun);
            }
        }
        // Typing in a document's field is one step until the field is left or Enter pressed.
        for (const DocumentField& field : DocumentFields)
            if (QLineEdit* line = pipe_->DocumentLine(field.key))
                connect(line, &QLineEdit::editingFinished, this, &InputHistory::EndRun);
    } else {
        controls_ = nullptr;
    }
    Clear();
}

void InputHistory::Clear()
{
    pending_ = false;
    stack_->clear();
    if (controls_) current_ = Current();
    ++run_;
}

InputsState InputHistory::Current() const { return {controls_->Inputs(), controls_->Collect().textures}; }

void InputHistory::EditSeen()
{
    if (restoring_ || pending_) return;
    pending_ = true;
    QMetaObject::invokeMethod(this, &InputHistory::Flush, Qt::QueuedConnection);
}

void InputHistory::Flush()
{
    if (!pending_) return;
    pending_ = false;
    if (!controls_) return;
    InputsState now = Current();
    if (now == current_) return;
    const int cause = Cause(current_, now);
    auto* step = new Step(*this, current_, now, cause, run_);
    current_ = std::move(now);
    stack_->push(step);
}

void InputHistory::EndRun()
{
    Flush();
    ++run_;
}

void InputHistory::Undo()
{
    Flush();
    stack_->undo();
    ++run_;
}

void InputHistory::Redo()
{
    Flush();
    stack_->redo();
    ++run_;
}

void InputHistory::Restore(const InputsState& state)
{
    if (!controls_) return;
    QMap<QString, QString> textures;
    for (auto it = state.textures.begin(); it != state.textures.end(); ++it)
        if (current_.textures.value(it.key()) != it.value()) textures.insert(it.key(), it.value());
    restoring_ = true;
    controls_->Restore(state.inputs, textures);
    restoring_ = false;
    pending_ = false;
    current_ = Current();
}

int InputHistory::Cause(const InputsState& before, const InputsState& after) const
{
    // The field the user is in made the change; what it brought about follows it in the table
    // (the chord after the diameter, the speeds after the material).
    const QWidget* focus = QApplication::focusWidget();
    std::vector<Input> changed;
    for (std::size_t i = 0; i < InputCount; ++i)
        if (Differs(before.inputs, after.inputs, static_cast<Input>(i))) changed.push_back(static_cast<Input>(i));
    if (focus) {
        for (const InputWidgets* editor : {&pipe_->Widgets(), &scene_->Widgets()}) {
            for (const auto& [input, widget] : editor->All()) {
                if (widget != focus && !widget->isAncestorOf(focus)) continue;
                if (std::find(changed.begin(), changed.end(), input) != changed.end()) return static_cast<int>(input);
            }
        }
    }
    if (!changed.empty()) return static_cast<int>(changed.front());
    for (std::size_t i = 0; i < SceneTextureCount; ++i) {
        const QString key = QString::fromLatin1(SceneTextureRows[i].key);
        if (before.textures.value(key) != after.textures.value(key)) return FirstTexture + static_cast<int>(i);
    }
    for (std::size_t i = 0; i < DocumentFields.size(); ++i) {
        const auto text = DocumentFields[i].text;
        if (before.inputs.Document().*text != after.inputs.Document().*text)
            return FirstDocumentField + static_cast<int>(i);
    }
    return NoCause;
}

QString InputHistory::Describe(const InputsState& before, const InputsState& after, int cause) const
{
    if (cause == NoCause || !pipe_ || !scene_) return {};
    if (cause < FirstTexture) {
        const auto input = static_cast<Input>(cause);
        const InputWidgets& editor =
            EntryOf(input).section == InputSection::Project ? pipe_->Widgets() : scene_->Widgets();
        return QStringLiteral("%1 %2 → %3")
            .arg(editor.Name(input), editor.ValueText(input, before.inputs), editor.ValueText(input, after.inputs));
    }
    if (cause >= FirstDocumentField) {
        const DocumentField& field = DocumentFields[static_cast<std::size_t>(cause - FirstDocumentField)];
        const auto text = [&](const InputsState& state) {
            return QStringLiteral("«%1»").arg(
                ShownOutsideText(QString::fromStdString(state.inputs.Document().*field.text), 24));
        };
        return QStringLiteral("%1 %2 → %3").arg(DocumentCaption(field.key), text(before), text(after));
    }
    const SceneTextureRow& row = SceneTextureRows[static_cast<std::size_t>(cause - FirstTexture)];
    const QString key = QString::fromLatin1(row.key);
    const auto file = [&](const InputsState& state) {
        const QString path = state.textures.value(key);
        return path.isEmpty() ? QString::fromLatin1(row.defaultFile) : QFileInfo(path).fileName();
    };
    return QStringLiteral("%1 %2 → %3")
        .arg(QString::fromStdString(translate("SceneTexture", row.name)), file(before), file(after));
}

bool InputHistory::InEditors(const QObject* object) const
{
    const auto* widget = qobject_cast<const QWidget*>(object);
    if (!widget) return false;
    const QWidget* window = widget->window();
    return window && (window == pipe_.data() || window == scene_.data());
}

bool InputHistory::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && InEditors(watched)) {
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const QAction* action : {undo_, redo_})
            for (const QKeySequence& keys : action->shortcuts())
                if (keys == pressed) return true;  // left unaccepted: the shortcut runs
    }
    return QObject::eventFilter(watched, event);
}
