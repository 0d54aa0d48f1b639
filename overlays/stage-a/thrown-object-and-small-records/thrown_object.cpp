// The thrown bouncing object: launched from its parent along its direction, marked once it falls, and at rest once its
// state reaches 4, which a normal throw does after two bounces.
#include "game/game.h"

namespace {

// The order matters, because the code moves on by adding 1 to the state. Each bounce also adds 1,
// so bouncing_2 leads to bouncing_3 and that to at_rest.
enum State { launching, rising, bouncing_2, bouncing_3, at_rest };

constexpr int launch_y_offset = 160, launch_speed = 4096, launch_component = -512, bounce_component = -256;
// The pull is added to the vertical component once per flying run without a bounce. From -512 the
// component reaches 16 after 11 such runs (-512 + 11 * 48), which is when the rising test first
// passes on the next run.
constexpr int pull = 48, vertical_limit = 4096, contact_argument = 50;

// Both are registers shared by the functions below. The parent sits in a0, the first argument
// register, so launch must copy its position before making a call, and thrown_object must save a0
// to self before loading the parent.
constexpr Ref<Actor> self{s0}, parent{a0};

using Move = void (*)();

// The vertical product is added even here, so a negative component lowers y in both moves; the two
// moves differ in the sign used for x and z. At launch the vertical product is 4096 * -512 =
// -2097152.
void subtract_x_and_z_products() {
    const s32 speed = self->speed();
    const s32 dx = mul(speed, self->direction_x());
    const s32 dz = mul(speed, self->direction_z());
    const s32 dy = mul(speed, self->vertical_component());
    a1 = dy, a2 = dz;  // and resident_8004766C finds them there
    self->fine_x() -= dx;
    self->fine_z() -= dz;
    self->fine_y() += dy;
}

void add_all_products() {
    const s32 speed = self->speed();
    const s32 dx = mul(speed, self->direction_x());
    const s32 dy = mul(speed, self->vertical_component());
    const s32 dz = mul(speed, self->direction_z());
    a1 = dz, a2 = dy;  // and resident_8004766C finds them there
    self->fine_x() += dx;
    self->fine_y() += dy;
    self->fine_z() += dz;
}

Answer launch() {
    SECTION(0x8011679C) {
        BLOCK(0x8011679C, 11);
        self->x() = parent->x();
        self->y() = parent->y() - launch_y_offset;
        self->z() = parent->z();
        CALL(resident_8004766C(self), 0x801167C8, 2);
        CALL(resident_80049760(self), 0x801167D0, 9);
        const u8 next_state = self->state() + 1;
        self->vertical_component() = launch_component;
        self->speed() = launch_speed;
        self->flag_29() = 0;
        self->state() = next_state;
        return done();
    }
}

// One run of flight: move, test for contact, then either bounce or apply the pull. A bounce
// returns early, so its -256 is used unchanged by the next run's move.
Answer fly(Move move) {
    constexpr Int bounce_answer{v0};

    SECTION(0x80116814) {
        JOIN(0x80116814, 24);
        move();
        CALL(resident_8004766C(self), 0x80116874, 4);
        CALL(resident_80049250(self, 0, contact_argument), 0x80116884, 3);
        if (bounce_answer == 1) {
            BLOCK(0x80116890, 9);
            self->vertical_component() = bounce_component;
            {
                // Both are read before the state is stored; the halved speed goes in the jump's delay slot.
                const u8 next_state = self->state() + 1;
                // A signed shift: two bounces take the speed from 4096 to 2048 and then 1024. It
                // scales the vertical product as well as x and z.
                const s16 halved = s16(self->speed()) >> 1;
                self->state() = next_state;
                self->speed() = halved;
            }
            return done();
        }
        BLOCK(0x801168B4, 9);
        // The sum is stored before it is compared, so a value over 4096 is in the field briefly
        // and is then cut back to 4096.
        if ((self->vertical_component() += pull) > vertical_limit) {
            BLOCK(0x801168D8, 1);
            self->vertical_component() = vertical_limit;
        }
        return done();
    }
}

Answer thrown_object(Move move) {
    constexpr Frame frame{24, 16, s0, ra};
    constexpr Int state{v1}, test_answer{v0};

    STORES(0x80116754, 0x80116760, 0x801167A4, 0x801167B4, 0x801167C4, 0x801167D8, 0x801167E0, 0x801167E4, 0x801167F0,
           0x80116808, 0x80116810, 0x80116850, 0x80116860, 0x80116870, 0x80116890, 0x801168A8, 0x801168B0, 0x801168C0,
           0x801168D8);
    ROUTINE(0x80116750, 9) {
        frame.open();
        self = a0;
        state = self->state();
        parent = self->parent();
        PASS(0x80116774, 2, state != rising);
        PASS(0x8011677C, 2, state < rising);
        PASS(0x80116784, 2, state < launching);
        PASS(0x8011678C, 2, state > rising);
        SELECT(state)
        WHEN(launching) RUN(0x8011679C, 0x801167D0, launch());
        // The three flying states share fly. at_rest has no branch, so such an object no longer
        // moves and goes straight to the two calls at the end.
        WHEN(rising, bouncing_2, bouncing_3) {
            if (state == rising) {
                BLOCK(0x801167F4, 4);
                // Tests the component left by the previous run, before this run's move. On
                // passing, the state becomes bouncing_2 and the object still flies in the same
                // run.
                if (self->vertical_component() >= 0) {
                    BLOCK(0x80116804, 4);
                    // The state is read before byte +0 is stored.
                    const u8 next_state = self->state() + 1;
                    self->kind_active_byte() = 1;
                    self->state() = next_state;
                }
            } else {
                BLOCK(0x80116794, 2);
            }
            RUN(0x80116814, 0x801168D8, fly(move));
        }
        JOIN(0x801168DC, 2);
        // Reached from every state, the launching run included; a nonzero answer leads to
        // resident_80077B5C.
        CALL(resident_8007778C(self), 0x801168E4, 2);
        if (test_answer) {
            BLOCK(0x801168EC, 2);
            CALL(resident_80077B5C(self), 0x801168F4);
        }
        BLOCK(0x801168F4, 4);
        return frame.ret();
    }
}

}  // namespace

// The stages share the whole routine and differ in the move passed in: stage A subtracts the x and
// z products, stage B adds them.
BODY(stage_a, func_80116750, thrown_object(subtract_x_and_z_products));
BODY(stage_b, func_801193D4, thrown_object(add_all_products));
