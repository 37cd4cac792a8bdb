"""The sound effects. Everything with a pitch is in D dorian, like the music."""

from kit.synth import *


def bubbles(count, seconds, low=66):
    random = np.random.default_rng(count)
    return sequence(
        (random.uniform(0, seconds), sweep(pitch, pitch + 9, 0.07) * random.uniform(0.4, 1))
        for pitch in random.uniform(low, low + 14, count)
    )


def ratchet(count, step, pitch):
    return run(lambda p: knock(p, 0.06), [pitch + i % 2 * 2 for i in range(count)], step)


def latch():
    return sequence([(0, clink(84) * 0.4), (0.09, knock(57)), (0.1, clink(76) * 0.5)])


def make(out):
    effects = {  # name: (samples, peak)
        "fx_button_over": (knock(86, 0.07), 0.12),
        "fx_button_click": (sequence([(0, knock(69)), (0.03, clink(86) * 0.25)]), 0.4),
        "fx_dialog_open": (sequence([(0, swish(0.25) * 0.5), (0.1, harp(69, 0.8))]), 0.3),
        "fx_page_turn": (sequence([(0, swish(0.22, 1200, 6000)), (0.17, swish(0.16, 500, 2500, 3))]), 0.3),
        "fx_typing": (swish(0.06, 2500, 7000), 0.1),
        "fx_steps": (
            run(lambda p: sequence([(0, knock(p)), (0, swish(0.08) * 0.3)]), [45, 43, 46], 0.24),
            0.3,
        ),
        "fx_door": (sequence([(0, latch()), (0.25, swish(0.6, 80, 400))]), 0.5),
        "fx_item_collect": (run(harp, [69, 74, 81], 0.06), 0.45),
        "fx_item_combine": (sequence([(0, latch()), (0.15, run(bell, [74, 81, 86], 0.07))]), 0.5),
        "fx_item_place": (sequence([(0, knock(55)), (0.02, bell(74, 0.6) * 0.3)]), 0.45),
        "fx_item_place_generic": (knock(57), 0.45),
        "fx_piece_lift": (knock(74, 0.1), 0.3),
        "fx_piece_slide": (sequence([(0, swish(0.2, 300, 1400) * 0.6), (0.17, knock(60))]), 0.35),
        "fx_card_flip": (swish(0.12, 1000, 5000), 0.3),
        "fx_camera": (
            sequence([(0, clink(96, 0.08)), (0.02, swish(0.1, 2000, 8000)), (0.12, knock(81))]),
            0.4,
        ),
        "fx_flame": (fade(noise(0.8, 100, 900), 0.08, 0.7), 0.45),
        "fx_bell": (bell(62, 3) + bell(50, 3) * 0.6, 0.5),
        "fx_failure": (run(harp, [69, 65, 62, 57], 0.18), 0.45),
        "fx_core_object_found": (run(bell, [81, 86], 0.07), 0.4),
        "fx_core_special_object_found": (run(bell, [74, 81, 86, 89, 93], 0.07), 0.45),
        "fx_core_wrongclick": (run(knock, [50, 47], 0.07), 0.25),
        "fx_core_using_hint": (run(bell, [74, 77, 81, 83, 86, 89, 93], 0.05), 0.35),
        "fx_hud_using_a_hint": (
            sequence([(0, sweep(60, 76, 0.06)), (0.06, swish(0.5, 3000, 9000) * 0.3)]),
            0.35,
        ),
        "fx_core_popup_success": (
            sequence([(0, run(harp, [50, 57, 62, 66, 69], 0.08)), (0.4, bell(86, 2))]),
            0.5,
        ),
        "fx_core_popup_hurry_up": (run(clink, [81, 77, 81, 77], 0.2), 0.35),
        "fx_core_popup_random_clicking": (
            sequence([(0, swish(1.4, 200, 900)), (0, pad(44, 1.4) + pad(50, 1.4))]),
            0.4,
        ),
        "fx_anm_destroy_marbles": (run(clink, [86, 93, 89, 98], 0.035), 0.4),
        "fx_anm_magic_disks": (
            sequence([(0, pad(62, 1.6) + pad(69, 1.6)), (0.3, run(bell, [81, 86, 88], 0.15))]),
            0.4,
        ),
        "fx_crests_mg_rotate": (ratchet(4, 0.045, 72), 0.3),
        "fx_gears_door": (sequence([(0, ratchet(9, 0.07, 60)), (0.6, latch())]), 0.45),
        "fx_marble_shooter_mg": (sequence([(0, knock(52)), (0, swish(0.18) * 0.5)]), 0.4),
        "fx_mg_sheriff_door": (latch(), 0.4),
        "fx_mg_wine_cellar": (sequence([(0, swish(0.18, 200, 900) * 0.6), (0.14, knock(53))]), 0.4),
        "fx_potion_bubbles": (bubbles(22, 1.3), 0.35),
        "fx_potion_tubes": (sequence([(0, clink(91)), (0.08, bubbles(5, 0.3, 74))]), 0.35),
        "fx_water_MG": (sequence([(0, swish(1.6, 400, 2500) * 0.8), (0.1, bubbles(30, 1.3, 72))]), 0.35),
    }
    for name, (samples, peak) in effects.items():
        out.ogg(f"fx/{name}", level(fade(room(samples, 0.5, 0.2)), peak))
