// ProbModule::tprob: the worked values, the edges of the series, and its
// distance from the exact Student's t distribution over every df in use.
#include "globals.h"
#include "maths.h"
#include "prob_module.h"

#include <boost/math/distributions/students_t.hpp>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <ios>
#include <limits>
#include <numbers>
#include <vector>

namespace {

constexpr double kOddFactor = 0.63661977;

double RunTprob(double t, std::int64_t k1) {
    Globals::t = t;
    Globals::k1 = k1;
    Globals::p = -1;
    EXPECT_EQ(ProbModule::tprob(), 0.0);
    return Globals::p;
}

struct WorkedValue {
    double t;
    std::int64_t k1;
    double p;
};

TEST(TprobTest, GivesTheWorkedValues) {
    const WorkedValue cases[] = {
        {2, 10, 0.0733880348},  {2, 1, 0.2951672379},  {2, 2, 0.1835034191},
        {2, 3, 0.1393259718},   {2, 4, 0.1161165235},  {2, 5, 0.1019394822},
        {1, 1, 0.5000000019},
        // The two t statistics of the "Calculate" examples at full precision;
        // their ten-decimal roundings move p in the tenth decimal.
        {-2 / std::sqrt(292.0 / 43 * 0.09), 43, 0.0141236686},
        {-2 / std::sqrt(7.0 / 20), 19, 0.0031390708},
    };
    for (const WorkedValue& c : cases) {
        EXPECT_NEAR(RunTprob(c.t, c.k1), c.p, 5e-11) << "t " << c.t << ", k1 " << c.k1;
    }
}

// Small df against the series written out: none, or exactly one, loop pass.
TEST(TprobTest, RunsNoPassUpToThreeAndOnePassForFourAndFive) {
    for (const double t : {0.3, 2.0, 7.5}) {
        const auto closedForm = [t](std::int64_t k1) {
            const double theta = std::atan(t / std::sqrt(static_cast<double>(k1)));
            const double s = std::sin(theta);
            const double c = std::cos(theta);
            switch (k1) {
                case 1: return 1 - kOddFactor * theta;
                case 2: return 1 - s;
                case 3: return 1 - kOddFactor * (theta + s * c);
                case 4: return 1 - s * (1 + c * c / 2);
                default: return 1 - kOddFactor * (theta + s * c * (1 + 2 * c * c / 3));
            }
        };
        for (std::int64_t k1 = 1; k1 <= 5; ++k1) {
            EXPECT_NEAR(RunTprob(t, k1), closedForm(k1), 1e-15) << "t " << t << ", k1 " << k1;
        }
    }
}

TEST(TprobTest, UsesAndLeavesTheAbsoluteValueOfT) {
    EXPECT_NEAR(RunTprob(-2, 10), 0.0733880348, 5e-11);
    EXPECT_EQ(Globals::t, 2);
    EXPECT_EQ(RunTprob(-1.25, 43), RunTprob(1.25, 43));
}

TEST(TprobTest, GivesAlmostOneBelowTheZeroBound) {
    for (const double t : {0.0, -0.0, 8.9e-05, -8.9e-05}) {
        for (const std::int64_t k1 : {1, 2, 7, 19996}) {
            EXPECT_EQ(RunTprob(t, k1), 0.99999) << "t " << t << ", k1 " << k1;
        }
    }
    EXPECT_NEAR(RunTprob(9e-05, 7), 0.9999307, 5e-8);
    EXPECT_NE(Globals::p, 0.99999);
}

TEST(TprobTest, HandlesInfiniteAndNotANumberT) {
    const double inf = std::numeric_limits<double>::infinity();
    for (const std::int64_t k1 : {1, 3, 43, 19995}) {
        EXPECT_NEAR(RunTprob(inf, k1), 1 - kOddFactor * std::numbers::pi / 2, 1e-15) << k1;
        EXPECT_NEAR(Globals::p, 3.7e-09, 0.05e-09);
    }
    for (const std::int64_t k1 : {2, 10, 19996}) {
        EXPECT_EQ(RunTprob(-inf, k1), 0) << k1;
    }
    EXPECT_TRUE(std::isnan(RunTprob(std::numeric_limits<double>::quiet_NaN(), 10)));
    EXPECT_TRUE(std::isnan(RunTprob(std::numeric_limits<double>::quiet_NaN(), 11)));
}

// The series with every pass run, step for step as tprob runs it but without
// its early stop: the oracle that shows the stop never changes a bit.
double FullSeries(double t, std::int64_t k1) {
    const auto df = static_cast<double>(k1);
    const double theta = ATan(t / Sqrt(df));
    const double s = Sin(theta);
    const double c = Cos(theta);
    const double odd = df - 2 * Floor(df / 2);
    double sum = odd == 1 ? theta : s;
    double term = s;
    if (odd == 1 && k1 != 1) {
        term = s * c;
        sum = term + sum;
    }
    double a = odd == 1 ? 0 : -1;
    double b = odd == 1 ? 1 : 0;
    for (std::int64_t pass = 1; pass <= (k1 - 2) / 2; ++pass) {  // none below four, odd or even
        a = a + 2;
        b = b + 2;
        term = term * c * c * a / b;
        sum = term + sum;
    }
    double p = (1 - 0.5 * (1 + (1 - odd * 0.36338023) * sum)) * 2;
    if (9e-05 > t) p = 0.99999;
    return p;
}

TEST(TprobTest, StoppingEarlyGivesTheFullSeriesToTheBit) {
    std::vector<std::int64_t> dfs;
    for (std::int64_t k1 = 1; k1 <= 60; ++k1) dfs.push_back(k1);
    dfs.insert(dfs.end(), {999, 19995, 19996});
    const double ts[] = {9e-05, 0.01, 1, 2.8, 40, 1e6, std::numeric_limits<double>::infinity()};
    for (const std::int64_t k1 : dfs) {
        for (const double t : ts) {
            const double full = FullSeries(t, k1);
            const double p = RunTprob(t, k1);
            EXPECT_EQ(std::bit_cast<std::uint64_t>(p), std::bit_cast<std::uint64_t>(full))
                << "t " << t << ", k1 " << k1 << ": " << std::hexfloat << p << " against " << full;
        }
    }
}

TEST(TprobTest, LargestDfGivesAProbability) {
    const double p = RunTprob(2, 19996);
    EXPECT_GT(p, 0);
    EXPECT_LT(p, 1);
}

// For p >= 1e-4 the series may differ from the exact value only by the
// eight-decimal constant (up to 3.72e-9) and rounding.
TEST(TprobTest, StaysWithinFiveEMinusNineOfTheExactDistribution) {
    const double targets[] = {0.9, 0.5, 0.2, 0.05, 0.01, 1e-3, 1e-4};
    std::vector<std::int64_t> dfs;
    for (std::int64_t k1 = 1; k1 <= 1000; ++k1) dfs.push_back(k1);
    for (std::int64_t k1 = 1053; k1 < 19995; k1 += 53) dfs.push_back(k1);
    dfs.insert(dfs.end(), {19995, 19996});
    for (const std::int64_t k1 : dfs) {
        const boost::math::students_t_distribution<double> distribution(static_cast<double>(k1));
        for (const double target : targets) {
            const double t = boost::math::quantile(boost::math::complement(distribution, target / 2));
            const double exact = 2 * boost::math::cdf(boost::math::complement(distribution, t));
            const double p = RunTprob(t, k1);
            ASSERT_NEAR(p, exact, 5e-9) << "t " << t << ", k1 " << k1;
        }
    }
}

}  // namespace
