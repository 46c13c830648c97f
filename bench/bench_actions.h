// SPDX-License-Identifier: MIT
// The benchmark program's actions: each a widget side and a floor side, run
// in turns for timing and one by one under callgrind.

#pragma once

#include <QPointF>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace ZalBench {

// A position in a default square.
inline constexpr const char* kShownRef = "32UMA1234567890";
// The position of an MGRS reference; fatal if it names none.
QPointF position(const char* ref);

// One side (widget or floor) of an action: built once, then asked for the
// action again and again. untimed() prepares each action (outside the clock
// and outside the instruction count), step() is the action itself.
class Side
{
public:
    virtual ~Side() = default;
    // Empty when the side produces what it should, else what differs.
    virtual std::string check() { return {}; }
    virtual void untimed() { }
    virtual void step() = 0;
    // The widget the action happens on, for the rows that show it; null
    // where the side has none.
    virtual QWidget* view() { return nullptr; }
};

using SideFactory = std::function<std::unique_ptr<Side>()>;

struct Action
{
    std::string name; // e.g. "SetMgrsSquares/68971"
    std::string what; // the row label of the summary
    double target; // widget / floor ratio aimed at
    int batch; // actions per timed batch
    int counted; // actions counted under callgrind
    SideFactory widget;
    SideFactory floor;
    long records = 0; // size of the host list, for the growth series
};

// Rows 20-23, with the widget shown: construction and first paint, a form of
// fifty, and the user actions of rows (by name) of base with their repaint.
void addShownActions(std::vector<Action>& out, const std::vector<Action>& base);

// Row 23: heap in use (bytes) per held MGRS5 widget showing a position, and
// per bare row, while count of each are held.
struct HeapRow
{
    double widget;
    double floor;
};
HeapRow heapPerWidget(int count);

} // namespace ZalBench
