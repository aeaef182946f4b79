#pragma once
#include <cstdint>
#include <vector>

class WalkedPoints;

// Least-squares sums of the walked points (x the deformation, y the force), from the first point up
// to any index, so that the sums of any window are the difference of two of them.
//
// One pass over the points keeps the running sums, in long double about the first finite point,
// at a grid of indices; the sums up to an index between two grid points add or take off the few
// points to the nearest of them. The grid has a fixed number of entries whatever the length of
// the curve: when it fills, every other entry goes and its spacing doubles. Points are summed in
// double in groups of 64 about the group's first point, where their products are exact or nearly,
// and each group is carried into the long double sums. A point whose deformation or force is no
// number is left out of the sums and counted.
class RunningFitSums {
public:
    // Sums over a stretch of points about the origin of the whole curve, with the bound of their
    // rounding error.
    struct Sums {
        long double X = 0, Y = 0, Xx = 0, Xy = 0, Yy = 0;
        double ErrXx = 0, ErrYy = 0;  // rounding error bound of Xx and Yy
        int64_t Bad = 0;                   // points left out

        Sums operator+(const Sums& o) const;
        Sums operator-(const Sums& o) const;
    };

    // The least-squares line of a window, its residual sum of squares about the line in single
    // precision (as the callers store it) and the bound of the rounding error of that sum.
    struct Fit {
        float K = 0, B = 0;
        long double MeanX = 0;      // of the window, absolute
        long double ForceSize = 0;  // root mean square of the forces
        long double Ssr = 0;    // sum of (K x + B - y)^2 over the window, K and B as floats
        long double SsrError = 0;
    };

    RunningFitSums() = default;
    RunningFitSums(const RunningFitSums&) = default;
    RunningFitSums& operator=(const RunningFitSums&) = default;
    // Leaves the grid's memory to the next search on this thread.
    ~RunningFitSums();

    // Takes the sums of the walked points from index 0 up to count, and finds the point of highest
    // force: its index (the first of equal maxima), -1 when count is 0. Where the walk skips points
    // it is found in the same pass.
    int Take(const WalkedPoints& points, bool useStrain, int count);

    // Sums of the points before index (up to count of Take); those of a window are the difference
    // of the sums before its end and before its first point.
    Sums Before(int index) const;
    // False when a point of the window was left out, or its x do not differ beyond rounding, or
    // the line leaves the float range.
    bool Solve(const Sums& s, int n, Fit& out) const;
    // Solve of the window of n points from first, given the sums before first.
    bool SolveFrom(const Sums& start, int first, int n, Fit& out) const;

    struct Group;  // sums of one group of points in double, about its first point
    static constexpr int kGroup = 64;

private:
    static constexpr int kBatch = 16 * kGroup;  // points summed in one call

    // The groups of the points first .. first + n - 1 (n at most kBatch), kGroup points each but
    // the last, into groups; unless highest is null, the first point of a higher force than
    // highest goes into it and maxIndex.
    void SumGroups(int first, int n, Group* groups, float* highest, int* maxIndex) const;
    // The sums from carried on over the points first .. last - 1, about the origin.
    Sums Between(int first, int last, Sums from) const;
    void Carry(Sums& into, const Group& g) const;

    static constexpr std::size_t kGridSize = 8192;

    const WalkedPoints* points_ = nullptr;
    bool useStrain_ = false;
    int count_ = 0;
    int spacing_ = kGroup;    // grid entry i holds the sums up to index i x spacing
    std::vector<Sums> grid_;  // reused by the next Take, and by the next search on the thread
    Sums end_;                // up to count
    long double x0_ = 0, y0_ = 0;
    bool hasOrigin_ = false;
};

// Running sums of one group of points in double, about the group's first point.
struct RunningFitSums::Group {
    double Ox = 0, Oy = 0;
    double X = 0, Y = 0, Xx = 0, Xy = 0, Yy = 0;
    int Count = 0, Bad = 0;

    // Every point taken; when one is no number the sums are none either, and the group is summed
    // again with Add.
    void AddUnchecked(double dx, double dy)
    {
        X += dx;
        Y += dy;
        Xx += dx * dx;
        Xy += dx * dy;
        Yy += dy * dy;
    }
    bool IsFinite() const { return X - X == 0 && Y - Y == 0 && Xx - Xx == 0 && Xy - Xy == 0 && Yy - Yy == 0; }
    // About the first finite point; the others are counted and left out.
    void Add(float x, float y)
    {
        if (!(x - x == 0 && y - y == 0)) {
            ++Bad;
            return;
        }
        if (Count++ == 0) {
            Ox = x;
            Oy = y;
        }
        AddUnchecked(x - Ox, y - Oy);
    }
};

