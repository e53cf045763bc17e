#pragma once

#include "ui/ShortCut.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

class QWidget;
class TAction;
class TImageList;

// What kind of command a description makes: a plain one whose behaviour is its handler, or one of the
// standard commands that bring their own.
enum class TActionKind { Action, FileOpen, FileSaveAs, FileExit };

struct TActionDescription {
    const char* Name;
    TActionKind Kind;
    const char* Category;
    const char* Caption; // "&" marks the accelerator
    const char* Hint;    // short part, "|", long part; empty for none
    int ImageIndex;      // -1 for none
    TShortCut ShortCut;  // 0 for none
    std::int32_t Tag;
};

// The handler a description binds: OnExecute of a plain command, OnAccept of a file command; the exit command
// takes none.
using TActionHandler = std::function<void(TAction* Sender)>;

// The window's commands, in the order they were added. They belong to the window and execute their
// shortcuts while it is active.
class TActionManager : public QObject {
public:
    explicit TActionManager(QWidget* owner);

    TImageList* Images = nullptr;

    TAction* Add(const TActionDescription& description, TActionHandler handler);
    // The command of that name; throws std::out_of_range when there is none.
    TAction* Find(std::string_view name) const;
    const std::vector<TAction*>& Actions() const { return actions_; }

private:
    QWidget* owner_;
    std::vector<TAction*> actions_;
};
