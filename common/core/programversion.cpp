/*
 * Returns the version text that the build defines as CAMLAB_VERSION.
 */
#include "programversion.h"

QString programVersion()
{
    return QStringLiteral(CAMLAB_VERSION);
}
