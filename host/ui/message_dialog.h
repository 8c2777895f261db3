// The host's message dialog.
#pragma once

#include "platform/desktop.h"

namespace kzo {

inline ModalResult KZOMessageDlg(const QString& text, MessageType type, Buttons buttons)
{
    return desktop().ask(text, type, buttons);
}

} // namespace kzo
