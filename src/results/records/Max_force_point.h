#pragma once
#include "foundation/Test_point_2.h"

// The maximum-force point of a result record, whichever of the two shapes the record keeps it in:
// one optional point MaxForcePoint, or the pair MaxPointValid and MaxPoint. Records without one
// (plastics bending, 10 % compression, belts at 10 % of the strength) answer HasMaxForcePoint false.
template <class R>
concept HasOptionalMaxForcePoint = requires(R& record) {
    record.MaxForcePoint.Valid;
    record.MaxForcePoint.Point.Force;
};
template <class R>
concept HasMaxPointPair = requires(R& record) {
    record.MaxPointValid;
    record.MaxPoint.Force;
};
template <class R>
concept HasMaxForcePoint = HasOptionalMaxForcePoint<R> || HasMaxPointPair<R>;

template <HasMaxForcePoint R>
auto& MaxForcePointValid(R& record)
{
    if constexpr (HasOptionalMaxForcePoint<R>)
        return record.MaxForcePoint.Valid;
    else
        return record.MaxPointValid;
}

template <HasMaxForcePoint R>
auto& MaxForcePoint(R& record)
{
    if constexpr (HasOptionalMaxForcePoint<R>)
        return record.MaxForcePoint.Point;
    else
        return record.MaxPoint;
}

// Keeps the point when it is the first one or its force is strictly greater than the kept one's.
template <class R>
void TrackMaxForcePoint(R& record, const TestPoint_2& point)
{
    if constexpr (HasMaxForcePoint<R>) {
        if (!MaxForcePointValid(record) || point.Force > MaxForcePoint(record).Force) {
            MaxForcePointValid(record) = true;
            MaxForcePoint(record) = point;
        }
    }
}
