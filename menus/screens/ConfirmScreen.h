/*
 * Declares a reusable question screen whose two footer answers run the tasks given to prepare.
 */
#pragma once
// A question with YES and NO.

#include <functional>
#include <string>

#include "menus/framework/MenuScreen.h"
#include "ui/layout/Table.h"
#include "ui/widgets/Label.h"

namespace tv {

class ConfirmScreen : public MenuScreen {
public:
    using Task = std::function<void()>;

    explicit ConfirmScreen(MenuManager& manager);

    ConfirmScreen& prepare(std::string question, Task yesTask, Task noTask);
    void show(MenuStage& stage, const std::any& argument) override;

    const std::string& question() const { return question_; }

private:
    class Answer : public FooterAction {
    public:
        Answer(const char* label, Task& task) : label_(label), task_(task) {}
        std::string label() const override { return label_; }
        void perform() override {
            // An empty task makes the answer do nothing, and the screen stays as it is.
            if (task_) task_();
        }

    private:
        const char* label_;
        // Refers to the screen's own member, so prepare can replace the task without rebuilding
        // the answer.
        Task& task_;
    };

    std::string question_;
    Task yesTask_;
    Task noTask_;
    Answer yes_{"YES", yesTask_};
    Answer no_{"NO", noTask_};
    ui::Table table_;
    ui::Label label_;
};

}  // namespace tv
