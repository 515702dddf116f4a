// Timestamps and commands for the start-up benchmark (bench/), shared by the
// program and the benchmark's own bare programs. Everything here is off
// unless the environment variable TAVISKO_BENCH_MARKS names an open file
// descriptor: then each mark is written to it as one line "name nanoseconds"
// on the monotonic clock, and the lines the benchmark writes on standard
// input are handed on as commands. Nothing else changes.
#pragma once

#include <QString>
#include <functional>
#include <string_view>

class QObject;
class QWidget;

namespace tavisko::ui::marks {

// Whether the benchmark asked for marks; read once.
bool Enabled();

// Writes the mark "name nanoseconds" now; does nothing when not enabled.
void Mark(std::string_view name);

// Marks "paint" once window has finished its first paint; calls then, if
// given, after the mark. Does nothing when not enabled.
void MarkFirstPaint(QWidget& window, std::function<void()> then = {});

// Calls handler with each line read from standard input, without its line
// end, while context lives. Does nothing when not enabled.
void OnCommand(QObject& context, std::function<void(const QString&)> handler);

}  // namespace tavisko::ui::marks
