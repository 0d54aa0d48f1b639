// The records of stage H's scratchpad lists as its flow control and its pair passes see them: their kinds, and what
// the passes read and write in them.
#pragma once

#include "game/contact.h"
#include "game/swing_point.h"

namespace stage_h {

/// Kinds of list 0.
struct ListZeroKind {
    // kind_106: the relation test's outer kind, met by the kind-106 contact reaction; kind_211: what spawn_stage_object
    // makes, met by the kind-211 contact reaction
    enum : u8 { kind_106 = 106, kind_211 = 211 };
};
/// Kinds of list 1.
struct ListOneKind {
    enum : u8 { kind_7 = 7, kind_18 = 18, kind_23 = 23, kind_24 = 24, kind_100 = 100 };
};

/// A record of the lists. Its part(0) is its reference record (`reference_record`, as the passes hand it on: a kind-7
/// record's swing angle and reference point). One of kind 23 whose `sub_kind` is 2 is met by the contact measured from
/// that record in the list-1 passes, where any other sub-kind goes to resident_8001F650; the chain pass, the probe pass
/// and the kind-23 step that calls resident_80020F7C leave it out.
struct ListedRecord : ListedObject {
    // in `flag_bits`: set, the kind-211 contact reaction turns the heading byte that it stores by half a turn; in
    // flight the same bit is FlightFlag::mirrored_pitch
    static constexpr u8 half_turn_bit = 0x01;

    FIELD(u8, flag_bits, 0x46)
    FIELD(u8, byte_46, 0x46)  // stage H's list contacts: 30 from the low-side outcome on kind 4
};

}  // namespace stage_h
