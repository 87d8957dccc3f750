/*
 * Keeps one random sequence for the whole program, created on first use.
 */
#include "randomsequence.h"

RandomSequence &programRandomSequence()
{
    static RandomSequence sequence;
    return sequence;
}

float NextRandom()
{
    return programRandomSequence().next();
}
