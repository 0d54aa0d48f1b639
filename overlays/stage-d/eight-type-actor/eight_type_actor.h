// The eight-type actor's record and the steps that its routine and the single-case routines beside it share.
#pragma once

#include "game/game.h"
#include "game/stage-d/routines.h"

namespace stage_d::eight_type_actor {

/// The record whose address the actor holds at +0xC0: a linked record, of which only its s16 +8 is written.
struct LinkedRecord : Record {
    FIELD(s16, half_08, 0x08)
};

struct TypedActor : Actor {
    FIELD(u8, type, 0x03)
    FIELD(u8, life_cycle, 0x04)
    FIELD(u8, attach_sub_state, 0x05)
    FIELD(u8, byte_47, 0x47)
    FIELD(u16, half_5A, 0x5A)
    FIELD(u16, half_5C, 0x5C)
    NESTED(ShortVector, attach_offset, 0x60)  // the offset triple: its address is resident_8004BD64's fifth argument
    FIELD(s16, offset_x, 0x60)
    FIELD(s16, offset_y, 0x62)
    FIELD(s16, offset_z, 0x64)
    FIELD(Ptr<LinkedRecord>, linked_record, 0xC0)
};

/// The parent that an attaching body reads: the record at +0x10.
struct AttachParent : Actor {
    FIELD(u32, word_D0, 0xD0)
    FIELD(u32, word_DC, 0xDC)
};

/// Values of TypedActor::life_cycle.
struct LifeCycle {
    enum : u8 { set_up, working, finishing, closed };
};

/// Values of TypedActor::attach_sub_state.
struct AttachSubState {
    enum : u8 { starting, attached };
};

/// One attaching body: its index for resident_80077B38, its offset triple, and the progress value that closes it.
struct AttachRow {
    s32 index;
    s16 x, y, z;
    u8 closing_value = 0;
    s32 close_code = 0;
};
inline constexpr AttachRow attach_on_main_actor{15, 64, 0, -32}, attach_without_end{2, 32, 16, 0},
    attach_until_5{17, -200, 32, 0, 5, 14}, attach_until_6{14, -200, 48, 0, 6, 35};

inline constexpr s32 set_up_a1 = 12, linked_set_up_a2 = 79, set_up_8012DB08_a2 = 7;
inline constexpr s16 value_182 = 182;  // +8 of the linked record: this for type 3, its negation for type 4
inline constexpr u8 type_182 = 3, type_minus_182 = 4;
inline constexpr u8 finishing_type = 2;  // the type that the finishing state closes
inline constexpr s32 finishing_close_code = 29;

/// The start gate of the attaching body on the main actor, and the value of its end test, which closes the actor.
inline constexpr u8 gate_open = 9, closing_value_on_main_actor = 11;

/// The stores of set-up body 0x8012DA90, in its order.
inline void store_set_up_fields(Ref<TypedActor> self) {
    self->byte_0B() = 0x10;
    self->byte_0D() = 0;
    self->half_5C() = 0;
    self->half_5A() = 0;
    self->byte_47() = 0;
    self->offset_x() = 0;
    self->byte_08() = 0xF0;
}

inline void start_attaching(Ref<TypedActor> self) {
    self->attach_sub_state() = AttachSubState::attached;
    self->resource() = resource_800ECF80;
}

inline void set_offset(Ref<TypedActor> self, const AttachRow& row) {
    self->offset_x() = row.x;
    self->offset_y() = row.y;
    self->offset_z() = row.z;
}

inline Call call_8004BD64_on_main_actor(Ref<TypedActor> self) {
    return resident_8004BD64(self, 2, main_actor->word_DC(), main_actor->word_D0(), self->attach_offset());
}
inline Call call_8004BD64_with_DC(Ref<TypedActor> self, Ref<AttachParent> parent) {
    return resident_8004BD64(self, 1, parent->word_DC(), 0, self->attach_offset());
}
inline Call call_8004BD64_with_D0(Ref<TypedActor> self, Ref<AttachParent> parent) {
    return resident_8004BD64(self, 2, 0, parent->word_D0(), self->attach_offset());
}

}  // namespace stage_d::eight_type_actor
