// The three-part object's main-actor state sequence: it puts the main actor into state 4/33/0, shakes part 0, emits a
// burst of effects at the object and its parts, and releases the object.
#include "game/transform.h"
#include "overlays/stage-a/three-part-object/three_part_object.h"

using namespace object_steps;
using namespace three_part;

namespace {

/// The six-value set: w0 to w2 go to the scratchpad, w3 to w5 into the record at 0x800E8008.
struct SixValueSet : Record {
    NESTED(ShortVector, w0_to_w2, 0)
    NESTED(ShortVector, w3_to_w5, 6)
};

constexpr int shake_time = 60, wait_time = 60;
constexpr int effect_21 = 21, effect_36 = 36;

constexpr LocalRecord<Position> point{16};
constexpr Ref<ThreePartObject> self{s1};
constexpr Ref<Actor> returned_record{v0};

/// Sets the effect point to an actor's or a part's x, y + 128 and z.
template <class Thing>
void set_effect_point(const Thing& thing) {
    constexpr int y_offset = 128;
    point->x() = thing->x();
    point->y() = thing->y() + y_offset;
    point->z() = thing->z();
}

Call call_effect_point(int value) { return resident_8003116C(value, word(point), common_8003116C_a2); }

/// Sets bit 0x80 of the returned record's byte +0x28. An answer of 0 is left alone, so that nothing is written into
/// low memory at 0x28.
void mark_returned_record() {
    if (returned_record) raise_byte_28_top_bit(returned_record);
}

Call burst_2048_8(Ptr<Part> part, Ptr<Position> from) { return resident_80027144(part->word_40(), from, 2048, 8); }
Call burst_1536_24(Ptr<Part> part) { return resident_80027144(part->word_40(), self->position(), 1536, 24); }

/// RUN(first, first + 0x50, ...), and the next block is a BLOCK at first + 0x60.
Answer burst_part(Cell<Ptr<Part>> part) {
    SECTION(0) {
        set_effect_point(part);
        CALL(call_effect_point(effect_36), 0x00, 10);
        mark_returned_record();
        CALL(burst_2048_8(part, self->position()), 0x28, 4);
        CALL(resident_call_12(), 0x38, 6);
        CALL(burst_1536_24(part), 0x50, 4);
        return leave_to_callee(resident_call_12(), 0x60);
    }
}

Answer burst() {
    SECTION(0x801254FC) {
        BLOCK(0x801254FC, 16);
        self->run_counter() = wait_time;
        ++self->state();
        set_effect_point(self);
        CALL(call_effect_point(effect_21), 0x8012553C, 8);
        mark_returned_record();
        CALL(call_effect_point(effect_36), 0x8012555C, 10);
        mark_returned_record();
        CALL(burst_2048_8(self->part_0(), point), 0x80125584, 4);
        CALL(resident_call_12(), 0x80125594, 7);
        CALL(burst_1536_24(self->part_0()), 0x801255B0, 4);
        CALL(resident_call_12(), 0x801255C0, 17);
        RUN(0x80125604, 0x80125654, burst_part(self->part_1()));
        BLOCK(0x80125664, 17);
        RUN(0x801256A8, 0x801256F8, burst_part(self->part_2()));
        BLOCK(0x80125708, 2);
        return done();
    }
}

Answer shake() {
    constexpr int amplitude = 6;
    constexpr Int tick_bit_0{v0}, random{v0}, offset{v1};

    SECTION(0x80125710) {
        BLOCK(0x80125710, 9);
        tick_bit_0 = tick_counter & 1;
        ENTRY(0x8012571C, 6);  // stage-q-04's own body starts here, for the game flow controller
        offset = amplitude * word(tick_bit_0);
        self->part_0()->offset_y() = offset;
        CALL(resident_rand(), 0x80125734, 8);
        offset = amplitude * ((random & 3) - 2);
        self->part_0()->offset_x() = offset;
        return done();
    }
}

Answer take_the_gate(Ref<SixValueSet> values) {
    constexpr Int bit_number{a2};

    SECTION(0x80125418) {
        BLOCK(0x80125418, 15);
        ++self->state();
        object_gate_byte = object_gate_2;
        bit_number = self->byte_03();  // once, for the bit and for resident_8006E1C0
        sequence_started_bits |= 1u << (bit_number & 31);
        CALL(call_with_a0_8(area_number.address, bit_number), 0x80125454, 24);
        scratch_1F8000D0->x() = values->w0_to_w2()->x();
        scratch_1F8000D0->y() = values->w0_to_w2()->y();
        scratch_1F8000D0->z() = values->w0_to_w2()->z();
        record_800E8008->half_3A() = values->w3_to_w5()->x();
        record_800E8008->half_3E() = values->w3_to_w5()->y();
        set_main_actor_state_bytes(state_33);
        record_800E8008->half_42() = values->w3_to_w5()->z();
        return done();
    }
}

/// (object, values)
Answer main_actor_state_sequence(Table<u32> state_table) {
    constexpr int state_count = 5;
    constexpr Frame frame{48, 32, s0, s1, ra};
    constexpr Ref<SixValueSet> values{s0};
    constexpr Int state{v1};

    // Where the stores of the shake and of the last step lie; the others take their marks from the fronts of their
    // blocks.
    STORES(0x80125730, 0x80125750, 0x80125760, 0x80125774, 0x80125780, 0x80125784);
    ROUTINE(0x801253A8, 10) {
        frame.open();
        self = a0, values = a1;
        state = self->state();
        if (state >= state_count) goto finish;
        BLOCK(0x801253D0, 8);
        JUMP(state_table[state])
        // State 1's handler, 0x80125404, is the flag test that state 0 continues into. That is no resume point, so its
        // table word leaves to the host.
        CASE(0x801253F0, 10) {
            self->run_counter() = shake_time;
            ++self->state();
            if (!progress_800BF80F) RUN(0x80125418, 0x80125454, take_the_gate(values));
        }
        CASE(0x801254B4, 10) {  // waiting for byte 0x800E806E, the main actor's +0x1EE
            if (record_800E8008->byte_66() == Byte66::bits_0_and_1) ++self->state();
        }
        CASE(0x801254DC, 8) {  // shaking
            if (--self->run_counter() == -1) {
                RUN(0x801254FC, 0x80125708, burst());
            } else {
                RUN(0x80125710, 0x80125734, shake());
            }
        }
        CASE(0x80125754, 8) {  // waiting 60 runs, then releasing the object
            if (--self->run_counter() == -1) {
                BLOCK(0x80125774, 4);
                self->main_state() = ThreePartState::released;
                object_gate_byte = 0;
                CALL(resident_8006E1E4(), 0x80125784);
            }
            BLOCK(0x80125784, 1);
            self->byte_01() = false;
        }
        END_JUMP
    finish:
        JOIN(0x80125788, 5);
        return frame.ret();
    }
}

}  // namespace

BODY(stage_a, func_801253A8, main_actor_state_sequence({0x80109DD8}));
BODY(stage_b, func_8012379C, main_actor_state_sequence({0x80109F5C}));
BODY(stage_e, func_8012D2BC, main_actor_state_sequence({0x80109DEC}));
BODY(stage_q, func_8010AFB4, main_actor_state_sequence({0x80109030}));
