// The record that sets stage E's area up and then keeps it going: respawns, a timed effect, the main actor's z limit
// at some values of byte 0x800BF817, and the palettes.
#include "overlays/stage-e/stage-set-up/stage_director.h"

#include "game/compare_tree.h"
#include "game/row_streams.h"

namespace stage_e_set_up {
namespace {

enum DirectorState : u8 { setting_up, running, idle, finishing };

constexpr int resident_8003116C_a0 = 512, timer_shift = 12;
constexpr int resident_8004D8D8_a0 = 3;

constexpr Cell<s32> effect_timer{0x80135314};
constexpr Routine reset_renderer{0x80132F5C};  // resets the polygon renderer's scroll and wave words

/// The z limit of each value of byte 0x800BF817 that selects one: from this integer z on, the main actor's z is moved
/// back.
struct ZLimit {
    s16 from;
    u32 fine_z;
};
constexpr ZLimit limit_of_0{10471, 0x28E60000}, limit_of_1{10497, 0x29000000}, limit_of_4{16138, 0x3F090000};

constexpr Ref<StageDirector> self{s1};

/// Counts the effect timer down, and when it has run out starts the effect and draws the next wait at random.
/// RUN(first, first + 0x30, ...), at the test of the count.
Answer step_effect_timer() {
    constexpr LocalTable<u32> local_area{16};  // handed to resident_8003116C; this routine writes nothing there

    SECTION(0) {
        BLOCK(0x00, 6);
        if (--effect_timer >= 0) return done();
        BLOCK(0x18, 4);
        CALL(resident_8003116C(resident_8003116C_a0, local_area, 0), 0x28, 2);
        CALL(resident_rand(), 0x30, 3);
        effect_timer = (s32(v0) >> timer_shift) + 1;
        return done();
    }
}

Answer set_up_area() {
    SECTION(0x80111460) {
        BLOCK(0x80111460, 5);
        self->director_state() = running;
        CALL(walk_spawn_table(self, spawn_table_0), 0x80111474, 2);
        CALL(play_palette_scripts(palette_reset), 0x8011147C, 2);
        CALL(reset_renderer(), 0x80111484, 3);
        CALL(resident_8004D8D8(resident_8004D8D8_a0, 0), 0x80111490, 4);
        if (!progress_800BF816) return done();
        BLOCK(0x801114A0, 4);
        if (progress_800BF817 != 2) return done();
        BLOCK(0x801114B0, 6);
        self->spawn_table_index() = spawn_table_3;
        CALL(walk_spawn_table(self, spawn_table_3), 0x801114C8, 3);
        self->byte_05() = 3;
        return done();
    }
}

/// The z limit that byte 0x800BF817 selects: an integer z of the main actor at or above it stores the limit's word
/// into its z, and ref_position's z follows.
Answer hold_main_actor_back() {
    constexpr Ref<MainActor> main{a0};
    constexpr Int selector{v1}, limited{v0};

    SECTION(0x80111554) {
        JOIN(0x80111554, 4);
        if (!progress_800BF816) return done();
        BLOCK(0x80111564, 4);
        main = main_actor;
        if ((selector = progress_800BF817) == 1) goto value_1;
        BLOCK(0x80111574, 2);
        if (selector == 4) goto value_4;
        BLOCK(0x8011157C, 2);
        if (selector != 0) return done();
        BLOCK(0x80111584, 6);
        if (main->z() < limit_of_0.from) return done();
        BLOCK(0x8011159C, 3);
        limited = limit_of_0.fine_z;
        goto put_back;
    value_1:
        BLOCK(0x801115A8, 5);
        if (main->z() < limit_of_1.from) return done();
        BLOCK(0x801115BC, 3);
        limited = limit_of_1.fine_z;
        goto put_back;
    value_4:
        BLOCK(0x801115C8, 5);
        if (main->z() < limit_of_4.from) return done();
        BLOCK(0x801115DC, 1);
        limited = limit_of_4.fine_z;
    put_back:
        JOIN(0x801115E0, 3);
        main->fine_z() = limited;
        ref_position->z() = u16(main->z());
        return done();
    }
}

Answer run_state() {
    constexpr Int respawn_due{v0};

    SECTION(0x801114D4) {
        BLOCK(0x801114D4, 2);
        CALL(resident_80026AD0(self), 0x801114DC, 2);
        if (respawn_due) {
            BLOCK(0x801114E4, 3);
            CALL(walk_spawn_table(self, self->spawn_table_index()), 0x801114F0, 1);
        }
        v0 = progress_page;
        JOIN(0x801114F4, 4);
        if (progress_800BF873 == 0) {
            BLOCK(0x80111504, 5);
            if (!progress_800BF816) RUN(0x80111518, 0x80111548, step_effect_timer());
        }
        RUN(0x80111554, 0x801115E0, hold_main_actor_back());
        JOIN(0x801115EC, 2);
        CALL(play_palette_scripts(palette_step), 0x801115F4, 2);
        CALL(resident_80026A68(self), 0x801115FC, 2);
        return done();
    }
}

/// The director's state routine, run once a frame on the director.
Answer direct_stage() {
    constexpr Frame frame{48, 32, s0, s1, ra};
    constexpr Int state{v1};

    ROUTINE(0x80111410, 7) {
        frame.open();
        self = a0;
        state = self->director_state();
        RUN(0x8011142C, 0x80111458, section::pass_tree_of_four(state));
        SELECT(state)
        WHEN(setting_up) RUN(0x80111460, 0x801114C8, set_up_area());
        WHEN(running) RUN(0x801114D4, 0x801115FC, run_state());
        WHEN(finishing) {
            BLOCK(0x80111604, 2);
            CALL(resident_8007ADD0(self), 0x8011160C);
        }
        BLOCK(0x8011160C, 5);
        return frame.ret();
    }
}

/// The effect timer alone, where neither the progress byte 0x800BF873 nor progress_800BF816 stops it.
Answer step_effect_timer_alone() {
    constexpr Frame frame{40, 32, s0, ra};

    ROUTINE(0x80111C58, 7) {
        frame.open();
        if (progress_800BF873 != 0) goto finish;
        BLOCK(0x80111C74, 3);
        if (progress_800BF816) goto finish;
        RUN(0x80111C80, 0x80111CB0, step_effect_timer());
    finish:
        JOIN(0x80111CBC, 4);
        return frame.ret();
    }
}

}  // namespace
}  // namespace stage_e_set_up

BODY(stage_e, func_80111410, stage_e_set_up::direct_stage());
BODY(stage_e, func_80111C58, stage_e_set_up::step_effect_timer_alone());
