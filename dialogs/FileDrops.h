#pragma once

#include "platform/Types.h"

#include <functional>

class QWidget;

using DropHandler = std::function<void(const std::vector<Path>&)>;

/// Lets local files be dropped on the widget. The handler runs when the drag is over, so that a message box
/// of its own does not hold up the program that the files came from.
void AcceptFileDrops(QWidget& target, DropHandler onDrop);
