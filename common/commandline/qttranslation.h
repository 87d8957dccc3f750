#pragma once

class QTranslator;

// Qt's own texts (dialog buttons, context menus, the command line's messages) in Russian on every
// machine, whatever the user's locale: loads them into the translator and installs it, when the
// translations are installed. The translator must live as long as the texts are wanted.
void installRussianQtTexts(QTranslator &translator);
