/*
 * Hands dailyReport to programMain, which runs it under the name DAYSUMM.
 */
#include "host/program_main.h"
#include "programs/DAYSUMM/daily_report.h"

int main() { return qdx::programMain("DAYSUMM", qdx::dailyReport); }
