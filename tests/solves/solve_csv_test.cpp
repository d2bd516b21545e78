// The CSV export: one row a solve with its UTC date, time, turn count, flags and turns in the
// function files' notation, quoted since the notation has commas.

#include "solves/solve_csv.h"

#include <gtest/gtest.h>

namespace quivane {
namespace {

TEST(SolvesCsvTest, OneRowASolveInTheOrderGiven) {
  const StoredSolve solves[] = {
      {7, 1'766'268'299'990, 61'234, {0, 9, 18, 23}, false, false, {}},
      {3, 0, 999, {}, true, true, {}},
      {2, -1, 5, {12}, false, true, {}},
  };
  EXPECT_EQ(SolvesCsv(solves),
            "date,time,turns,assisted,abandoned,moves\r\n"
            "2025-12-20T22:04:59Z,1:01.23,4,0,0,\"1f,1r,af,cr\"\r\n"
            "1970-01-01T00:00:00Z,0:01.00,0,1,1,\"\"\r\n"
            "1969-12-31T23:59:59Z,0:00.01,1,0,1,\"4r\"\r\n");
  EXPECT_EQ(SolvesCsv({}), "date,time,turns,assisted,abandoned,moves\r\n");
}

}  // namespace
}  // namespace quivane
