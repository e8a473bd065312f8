#include "support/QtTestMain.h"

// The bar-code tests run the zbar decoder through QProcess.
KORVA_QT_TEST_MAIN()
