// qdxtool: makes and reads the data files of an installation.
//
//   qdxtool demo DIR [--today MM/DD/YYYY] [--customers N] [--seed S]
//                    [--items N] [--fleet VEHICLES]
//   qdxtool dump FILE [--csv | --json]
//   qdxtool reindex DIR
//   qdxtool check DIR     (exit status 0 when clean, 1 with problems)
//
// A failure is reported in one line on standard error with exit status 1;
// a usage error has status 2. Nothing is written on a failed run.
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include "tools/qdxtool/check.h"
#include "tools/qdxtool/demo.h"
#include "tools/qdxtool/dump.h"
#include "tools/qdxtool/reindex.h"

namespace {

constexpr const char* kUsage =
    "usage: qdxtool demo DIR [--today MM/DD/YYYY] [--customers N] [--seed S]\n"
    "                        [--items N] [--fleet VEHICLES]\n"
    "       qdxtool dump FILE [--csv | --json]\n"
    "       qdxtool reindex DIR\n"
    "       qdxtool check DIR\n";

// Not derived from std::exception, so the general handler in main cannot take it; it needs its own
// catch clause, which adds the usage text and gives status 2.
struct UsageError {
  std::string message;
};

// Accepts decimal digits only, so signs, blanks and an empty text fail. At most 18 digits reach
// stoll, which therefore cannot overflow long long. The range is tested after the conversion: "51"
// with limits 1 to 50 leaves 51 in out and returns false, so callers use out only on true.
bool wholeNumber(const std::string& s, long long lo, long long hi, long long& out) {
  if (s.empty() || s.size() > 18 || s.find_first_not_of("0123456789") != std::string::npos) return false;
  out = std::stoll(s);
  return out >= lo && out <= hi;
}

// Expects the arguments without the program name and returns the exit status. Bad usage is thrown
// before the command's own function is called.
int run(const std::vector<std::string>& args) {
  if (args.empty()) throw UsageError{"no command given"};
  const std::string& command = args[0];
  if (command == "demo") {
    if (args.size() < 2) throw UsageError{"demo needs a directory"};
    qdx::tool::DemoOptions options;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 become 2024 and 3. This local date
    // stands unless --today replaces it.
    options.year = local.tm_year + 1900;
    options.month = local.tm_mon + 1;
    options.day = local.tm_mday;
    // Options come in name and value pairs after the directory. With five arguments, the last
    // being --seed, i reaches 4, i + 1 equals the size and the missing value is reported. A
    // repeated option overwrites its earlier value.
    for (std::size_t i = 2; i < args.size(); i += 2) {
      if (i + 1 >= args.size()) throw UsageError{args[i] + " needs a value"};
      const std::string& value = args[i + 1];
      long long n = 0;
      if (args[i] == "--today") {
        if (!qdx::tool::parseToday(value, options))
          throw UsageError{"--today wants a date MM/DD/YYYY from 1982 to 2079"};
      } else if (args[i] == "--customers") {
        if (!wholeNumber(value, 1, qdx::tool::kMaxDemoCustomers, n))
          throw UsageError{"--customers wants a number from 1 to " + std::to_string(qdx::tool::kMaxDemoCustomers)};
        options.customers = static_cast<int>(n);
      } else if (args[i] == "--items") {
        if (!wholeNumber(value, 1, qdx::tool::kMaxOpenItems, n))
          throw UsageError{"--items wants a number from 1 to " + std::to_string(qdx::tool::kMaxOpenItems)};
        options.items = static_cast<int>(n);
      } else if (args[i] == "--fleet") {
        if (!wholeNumber(value, 1, 50, n)) throw UsageError{"--fleet wants a number of vehicles from 1 to 50"};
        options.fleetVehicles = static_cast<int>(n);
      } else if (args[i] == "--seed") {
        // The upper limit is the largest 18-digit number, so the length test in wholeNumber
        // already enforces it.
        if (!wholeNumber(value, 0, 999999999999999999LL, n)) throw UsageError{"--seed wants a whole number"};
        options.seed = static_cast<std::uint64_t>(n);
      } else {
        throw UsageError{"unknown option " + args[i]};
      }
    }
    qdx::tool::runDemo(args[1], options);
    return 0;
  }
  if (command == "dump") {
    // The option is recognised only after the file: in "dump --csv FILE" the name is taken to be
    // --csv and FILE is refused as an unknown option.
    if (args.size() < 2 || args.size() > 3) throw UsageError{"dump needs one file"};
    qdx::tool::DumpFormat format = qdx::tool::DumpFormat::Text;
    if (args.size() == 3) {
      if (args[2] == "--csv")
        format = qdx::tool::DumpFormat::Csv;
      else if (args[2] == "--json")
        format = qdx::tool::DumpFormat::Json;
      else
        throw UsageError{"unknown option " + args[2]};
    }
    qdx::tool::runDump(args[1], format, std::cout);
    return 0;
  }
  if (command == "reindex") {
    if (args.size() != 2) throw UsageError{"reindex needs one directory"};
    qdx::tool::runReindex(args[1]);
    return 0;
  }
  if (command == "check") {
    if (args.size() != 2) throw UsageError{"check needs one directory"};
    // The result of runCheck becomes the exit status unchanged.
    return qdx::tool::runCheck(args[1], std::cout);
  }
  throw UsageError{"unknown command " + command};
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  try {
    return run(args);
  } catch (const UsageError& e) {
    std::cerr << "qdxtool: " << e.message << "\n" << kUsage;
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "qdxtool: " << e.what() << "\n";
    return 1;
  }
}
