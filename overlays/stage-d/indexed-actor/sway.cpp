// The indexed actor sways after a sway request. A strong launch of an actor of a nonzero variant also makes the
// resident call that the launch table gives its index, and the record that answers it takes the launch speed
// in its +0x78.
#include "game/compare_tree.h"
#include "game/services.h"
#include "game/stage-d/indexed_actor.h"

namespace stage_d::indexed_actor {
namespace {

constexpr u8 strong_launch_bit = 0x80;  // in the sway request, +0x2B
constexpr s32 strong_launch_speed = 0x200, other_launch_speed = 0x180, variant_0_lowering = 0x80;
/// The acceleration that a launch gives the sway speed; it takes the speed's sign flipped with it.
constexpr s32 launch_acceleration = -8;
constexpr s32 launch_call_a0 = 15, launch_call_a1 = -5;
/// What each index hands resident_8004CBD8 at a strong launch of a nonzero variant; -1 makes no call. Indices with bit
/// 6 or 7 set take the entries from 6 on.
constexpr Table<s16> launch_table{0x8014A6D8};
constexpr u8 high_index_bits = 0xC0, low_index_bits = 0x3F;
constexpr s16 no_launch_call = -1;

/// The record that resident_8004CBD8 answers, which takes the launch speed.
struct AnsweredRecord : Record {
    FIELD(u16, launch_speed, 0x78)
};

constexpr Ref<IndexedActor> self{s0};
constexpr Ref<springy::Springy> springy_self{s0};

void set_launch_values(s32 value) {
    self->sway_speed() = value;
    self->sway_amplitude() = value;
}

Answer sway() {
    constexpr Frame frame{32, 16, s0, s1, ra};
    constexpr Int sub_state{v1}, reversed{v0}, entry{v1}, table_word{a1};
    constexpr Ref<AnsweredRecord> answered{s1};

    ROUTINE(0x80132A88, 10) {
        frame.open();
        self = a0;
        answered = 0;
        sub_state = self->sway_sub_state();
        if (sub_state == sub_state_launch) goto launch;
        RUN(0x80132AB0, 0x80132AD4, section::choose_tree<section::wide_tree_of_three>(sub_state));
        SELECT(verdict())
        WHEN(sub_state_idle) goto idle;
        WHEN(sub_state_sway) goto swaying;
        else goto tail;

    idle:
        BLOCK(0x80132ADC, 4);
        if (!self->sway_request()) goto back;
        BLOCK(0x80132AEC, 2);
        self->sway_sub_state() = u16(self->sway_sub_state()) + 1;
        goto tail;

    launch:
        BLOCK(0x80132AF4, 5);
        if (!(self->sway_request() & strong_launch_bit)) goto other_launch;
        BLOCK(0x80132B08, 4);
        set_launch_values(strong_launch_speed);
        if (self->variant_62() == 0) goto reduce_for_variant_0;
        BLOCK(0x80132B18, 5);
        entry = self->index();
        if ((entry & high_index_bits) == 0) goto own_entry;
        BLOCK(0x80132B2C, 4);
        entry = (entry & low_index_bits) + 6;
        goto look_up;
    own_entry:
        BLOCK(0x80132B3C, 2);
    look_up:
        JOIN(0x80132B44, 9);
        table_word = launch_table[entry];
        if (s16(table_word) == no_launch_call) goto after_launch_call;
        BLOCK(0x80132B68, 2);
        CALL(resident_8004CBD8(self, table_word), 0x80132B70, 2);
        answered = v0;
    after_launch_call:
        JOIN(0x80132B78, 3);
        if (self->variant_62() != 0) goto choose_direction;
        goto reduce_for_variant_0;
    other_launch:
        BLOCK(0x80132B84, 4);
        set_launch_values(other_launch_speed);
        if (self->variant_62() != 0) goto choose_direction;
    reduce_for_variant_0:
        BLOCK(0x80132B94, 7);
        self->sway_speed() = u16(self->sway_speed()) - variant_0_lowering;
        self->sway_amplitude() = u16(self->sway_amplitude()) - variant_0_lowering;
    choose_direction:
        JOIN(0x80132BB0, 6);
        self->sway_acceleration() = launch_acceleration;
        CALL(resident_turn_direction(from_byte_angle(self->sway_direction_byte()), self->heading(), 1), 0x80132BC8, 2);
        if (reversed) {
            BLOCK(0x80132BD0, 6);
            springy::reverse(self);
        }
        JOIN(0x80132BE8, 2);
        if (answered != 0) {
            BLOCK(0x80132BF0, 3);
            answered->launch_speed() = self->sway_speed();
        }
        JOIN(0x80132BFC, 5);
        self->sway_request() = 0;
        self->byte_5F() = 1;
        if (self->byte_01()) {
            BLOCK(0x80132C10, 4);
            CALL(resident_80074590(launch_call_a0, launch_call_a1, 0), 0x80132C20);
        }
        BLOCK(0x80132C20, 5);
        self->sway_sub_state() = u16(self->sway_sub_state()) + 1;
        goto tail;

    swaying:
        RUN(0x80132C34, 0x80132D2C, springy::swing_on(springy_self));
    tail:
        JOIN(0x80132D30, 4);
        v0 = sub_state_launch;  // readied on either way out, which the exit keeps
        if (self->sway_request()) {
            BLOCK(0x80132D40, 1);
            self->sway_sub_state() = sub_state_launch;
        }
    back:
        JOIN(0x80132D44, 5);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_d::indexed_actor

BODY(stage_d, func_80132A88, stage_d::indexed_actor::sway());
