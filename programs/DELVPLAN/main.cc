/*
 * Process entry point: programMain runs runDeliveryPlanner under the program name DELVPLAN.
 */
#include "host/program_main.h"
#include "programs/DELVPLAN/delvplan.h"

int main() { return qdx::programMain("DELVPLAN", qdx::runDeliveryPlanner); }
