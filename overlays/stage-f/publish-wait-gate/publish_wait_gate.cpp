// A gate that a record passes once it has published two of its values: a byte of the progress flags and a
// scratchpad halfword. An odd value then holds the caller for sixteen calls; an even one lets it on at once. It is
// a group of three routines that jump into one another, the last two with the record in a1.
#include "game/progress.h"
#include "game/scratchpad.h"

namespace stage_f::publish_wait_gate {
namespace {

/// The record that the gate works on: of its layout the gate knows only these fields.
struct GateRecord : Record {
    FIELD(u16, wait_countdown, 0x72)
    FIELD(u16, published_value, 0x74)  // its low byte is published; bit 0 selects the wait
    FIELD(u16, published_half, 0x76)
    FIELD(u8, gate_state, 0x78)
};

enum : u8 { publishing, counting };
constexpr u16 wait_bit = 1, wait_calls = 16;
constexpr s32 go_on = 1, wait = 0;

constexpr Address start_counting_routine = 0x80130C70, count_down = 0x80130C88, answer_wait = 0x80130CA4,
                  answer_as_is = 0x80130CA8;

/// (record): 1 to go on, 0 to wait.
Answer pass_gate() {
    constexpr Ref<GateRecord> gate{a1};

    ROUTINE(0x80130C20, 5) {
        gate = a0;
        v1 = gate->gate_state();
        v0 = go_on;
        if (v1 == publishing) goto publish;
        BLOCK(0x80130C34, 2);
        v0 = wait;
        if (v1 != counting) return leave(answer_as_is);
        BLOCK(0x80130C3C, 2);
        return leave(count_down);

    publish:
        BLOCK(0x80130C44, 9);
        published_byte = gate->published_value();
        published_scratch_half = gate->published_half();
        {
            const bool waits = (gate->published_value() & wait_bit) != 0;
            v0 = go_on;
            if (waits) return leave(start_counting_routine);
        }
        BLOCK(0x80130C68, 2);
        return ret();
    }
}

/// (record in a1): the publishing call of an odd value: the count starts, and the call waits.
Answer start_counting() {
    constexpr Ref<GateRecord> gate{a1};

    ROUTINE(0x80130C70, 6) {
        v0 = gate->gate_state();
        gate->wait_countdown() = wait_calls;
        gate->gate_state() = v0 + 1;
        return leave(answer_wait);
    }
}

/// (record in a1): one call of the wait: 1 when the count reaches 0.
Answer count_down_body() {
    constexpr Ref<GateRecord> gate{a1};

    ROUTINE(0x80130C88, 7) {
        v0 = u16(gate->wait_countdown()) - 1;
        gate->wait_countdown() = v0;
        {
            const bool run_out = u16(v0) == 0;
            v0 = go_on;
            if (run_out) goto leave;
        }
        BLOCK(0x80130CA4, 1);
        v0 = wait;
    leave:
        JOIN(0x80130CA8, 2);
        return ret();
    }
}

}  // namespace
}  // namespace stage_f::publish_wait_gate

BODY(stage_f, func_80130C20, stage_f::publish_wait_gate::pass_gate());
BODY(stage_f, func_80130C70, stage_f::publish_wait_gate::start_counting());
BODY(stage_f, func_80130C88, stage_f::publish_wait_gate::count_down_body());
