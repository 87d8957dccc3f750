#include "inputdatawindow.h"

#include "runtimeerror.h"

void InputDataWindow::Commandrun_Click()
{
    runHandler([] {});
}
