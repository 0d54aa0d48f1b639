// Stage U's contact handler: once records A and B have contact, B's contact flag is set; when resident_8001E860
// answers bit 0x80, B is also made inactive and put in states 2, 6 and 0 (bytes +4 to +6), and A's contact flag set to
// 2. Either way the walk in progress ends after the entry in hand.
#include "game/chain_record.h"
#include "game/object_walk.h"
#include "game/services.h"

namespace stage_u::list_handlers {
namespace {

constexpr s32 a3_of_8001E860 = 256;  // resident_8001E860's a3
/// The bit of resident_8001E860's answer that B's states and A's flag follow.
constexpr s32 bit_0x80 = 0x80;

/// In the contact flags: A's with bit 0x80 in the answer, B's after any contact.
constexpr u8 record_a_flag = 2, record_b_flag = 1;

/// The states that B is put in with bit 0x80 in the answer.
constexpr u8 state_6 = 6, state_0 = 0;

/// a0: record A, a1: record B.
Answer handle_contact() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Ref<Actor> record_b{s0}, record_a{s1};
    constexpr Int answer{v0};

    ROUTINE(0x80109D94, 7) {
        frame.open();
        record_a = a0;
        record_b = a1;
        CALL(resident_80022F04(record_a, record_b), 0x80109DB0, 2);
        if (answer == 0) goto finish;
        BLOCK(0x80109DB8, 4);
        CALL(resident_8001E860(record_a, record_b, 0, a3_of_8001E860), 0x80109DC8, 3);
        if (!(answer & bit_0x80)) goto mark;
        BLOCK(0x80109DD4, 6);
        record_a->contact_flag() = record_a_flag;
        record_b->flags() = ActorFlag::no_longer_active;
        record_b->main_state() = Life::state_2;
        record_b->state() = state_6;
        record_b->sub_state() = state_0;
    mark:
        JOIN(0x80109DEC, 4);
        record_b->contact_flag() = record_b_flag;
        end_walk();
    finish:
        JOIN(0x80109DFC, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_u::list_handlers

BODY(stage_u, func_80109D94, stage_u::list_handlers::handle_contact());
