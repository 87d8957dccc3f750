/*
 * Passes the flush on to Raster, so code that waits needn't know it.
 */
#include "beforewaiting.h"

#include "raster.h"

void beforeWaiting()
{
    Raster::flushAll();
}
