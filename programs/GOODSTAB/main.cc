/*
 * Process entry point: programMain runs maintainProductTable under the program name GOODSTAB.
 */
#include "host/program_main.h"
#include "programs/GOODSTAB/product_table_edit.h"

int main() { return qdx::programMain("GOODSTAB", qdx::maintainProductTable); }
