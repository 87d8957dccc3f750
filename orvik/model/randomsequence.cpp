/*
 * Holds one sequence, built on the first call and shared afterwards.
 */
#include "randomsequence.h"

RandomSequence &programRandomSequence()
{
    static RandomSequence sequence;
    return sequence;
}
