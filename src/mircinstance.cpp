/*
 * Defaults every field of the instance record as its header sets them.
 */
#include "mircinstance.h"

MircInstance::MircInstance() = default;
