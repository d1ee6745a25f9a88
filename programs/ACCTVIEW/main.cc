/*
 * Runs the customer status inquiry through programMain and returns its status.
 */
#include "host/program_main.h"
#include "programs/ACCTVIEW/status_inquiry.h"

int main() { return qdx::programMain("ACCTVIEW", qdx::customerStatusInquiry); }
