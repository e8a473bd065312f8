/*
 * Gives this test program its entry point through the shared Qt macro.
 */
#include "support/QtTestMain.h"

KORVA_QT_TEST_MAIN()
