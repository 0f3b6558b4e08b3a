#pragma once
// The messages a window would show, recorded by kind instead; questions get the answers set
// here. One fake for every window's UserMessages.
#include "editors/UserMessages.h"

#include <QString>

#include <vector>

struct FakeMessages final : UserMessages {
    std::vector<QString> errors, notes, infos;
    std::vector<QString> confirmations;  // the yes/no questions asked
    std::vector<QString> saveQuestions;  // the questions before unsaved changes would be lost
    bool confirm = true;  // the answer to a yes/no question
    SaveChoice saveChoice = SaveChoice::Cancel;

    void Error(const QString& text) override { errors.push_back(text); }
    void Notes(const QString& text) override { notes.push_back(text); }
    void Information(const QString& text) override { infos.push_back(text); }
    bool Confirm(const QString& question) override
    {
        confirmations.push_back(question);
        return confirm;
    }
    SaveChoice AskSaveChanges(const QString& question) override
    {
        saveQuestions.push_back(question);
        return saveChoice;
    }
};
