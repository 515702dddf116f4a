// Accessible names of the window's controls, for screen readers: the words
// of the control's frame, then the caption of its row and, in rows of
// several, its column ("未訪問 文字色 色選択", "本文＆テーブル内 大きさ 単位").
// The frame's words follow its caption when that changes.
#pragma once

#include <QString>

class QGroupBox;
class QWidget;

namespace tavisko::ui {

// Gives control the part of its name that follows its frame's words.
void SetNameAfterFrame(QWidget& control, const QString& rowAndColumn);

// Names of a frame's controls begin with these words instead of its caption.
void SetFrameNameWords(QGroupBox& frame, const QString& words);

// Names every control that has a name part and whose nearest frame is frame:
// the frame's words (its caption unless set apart) and the control's part.
// Run when the controls are built and whenever the frame's caption changes.
void NameControlsOf(QGroupBox& frame);

}  // namespace tavisko::ui
