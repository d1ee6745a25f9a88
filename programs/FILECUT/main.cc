/*
 * Process entry point: programMain runs trimCustomerFile under the program name FILECUT.
 */
#include "host/program_main.h"
#include "programs/FILECUT/customer_file_trim.h"

int main() { return qdx::programMain("FILECUT", qdx::trimCustomerFile); }
