/*
 * Starts SVCHIST by handing its name and entry function to programMain.
 */
#include "host/program_main.h"
#include "programs/SVCHIST/service_history_report.h"

int main() { return qdx::programMain("SVCHIST", qdx::serviceHistoryReport); }
