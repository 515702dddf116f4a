// The main window's side of the start-up benchmark (bench/): marks its first
// paint, the start page loaded, each Preview command's start and its page
// shown, and the close; runs the commands "preview" and "close". Does nothing
// unless the benchmark asked for marks (bench_marks.h).
#pragma once

namespace tavisko::ui {

class MainWindow;

void AttachBenchProbe(MainWindow& window);

}  // namespace tavisko::ui
