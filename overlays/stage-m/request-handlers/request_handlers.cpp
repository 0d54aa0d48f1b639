// The request handlers: while nothing holds requests back, a pending request in a record's request word is taken and
// cleared, and either puts the record into a fixed state or sets its direction byte from its heading and hands it to
// resident_80022D08. One handler also waits while the object gate is nonzero.
#include "game/main_actor_contact.h"
#include "game/progress.h"
#include "game/scratchpad.h"
#include "game/services.h"
#include "game/stage-m/routines.h"

namespace stage_m::request_handlers {
namespace {

/// A record as the handlers see it.
struct RequestingRecord : Actor {
    FIELD(u16, request_word, 0x6A)
};

/// What code 7 stores in the record's byte +0, which the handlers give no other role.
constexpr u8 byte_0_of_code_7 = 3;
/// The fourth argument of resident_80022D08 (a3); its second is 0 and its third 1.
constexpr s32 fourth_argument = 1;

/// From the test of the request word on: RUN(first, first + 0x58, ...), with a1 set to progress_flags. Its last call
/// returns to the caller's epilogue at first + 0x74.
Answer take_request(Ref<RequestingRecord> record) {
    constexpr Int request{v1};

    SECTION(0) {
        BLOCK(0x00, 5);
        request = record->request_word();
        if ((request & request_pending) == 0) return done();
        BLOCK(0x14, 6);
        record->request_word() = 0;
        progress_800BF81E = 0;
        request = request & request_code_bits;
        if (request != request_code_7) goto other_codes;
        BLOCK(0x2C, 8);
        record->kind_active_byte() = byte_0_of_code_7;
        record->main_state() = requested_main_state;
        record->state() = requested_state;
        record->sub_state() = 0;
        record->byte_07() = 0;
        return done();
    other_codes:
        BLOCK(0x4C, 3);
        a1 = 0;
        if (request != request_code_9) return done();  // any other request is dropped
        BLOCK(0x58, 7);
        record->direction_byte() = (record->heading() + half_turn) >> 4;  // turned half a turn, in 1/256 of a turn
        return leave_to_callee(resident_80022D08(record, nullptr, 1, fourth_argument), 0x74);
    }
}

Answer take_request_unless_blocked() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<RequestingRecord> record{a0};

    ROUTINE(0x8010B444, 7) {
        v0 = progress_800BF80D;
        frame.open();
        a1 = progress_flags;
        if (v0 != 0) goto finish;
        RUN(0x8010B460, 0x8010B4B8, take_request(record));
    finish:
        BLOCK(0x8010B4D4, 4);
        return frame.ret();
    }
}

Answer take_request_unless_gated() {
    constexpr Frame frame{24, 16, ra};
    constexpr Ref<RequestingRecord> record{a0};

    ROUTINE(0x8010B4E4, 5) {
        v0 = object_gate_byte;
        frame.open();
        if (v0 != 0) goto finish;
        BLOCK(0x8010B4F8, 5);
        v0 = progress_800BF80D;
        a1 = progress_flags;
        if (v0 != 0) goto finish;
        RUN(0x8010B50C, 0x8010B564, take_request(record));
    finish:
        BLOCK(0x8010B580, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_m::request_handlers

BODY(stage_m, func_8010B444, stage_m::request_handlers::take_request_unless_blocked());
BODY(stage_m, func_8010B4E4, stage_m::request_handlers::take_request_unless_gated());
