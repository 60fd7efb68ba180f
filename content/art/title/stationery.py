"""The ink flask and the quill that stand by the intro's board."""
from easel.catalogue import sprite
from easel.modelling import gleam, model, tube
from easel.shapes import box, line, oval


@sprite('intro/flask', 84, 84)
def flask():
    body = 'M-11-20V-12C-30-8-33 6-31 18Q-30 29-18 29H18Q30 29 31 18C33 6 30-8 11-12V-20Z'
    return (oval(3, 30, 34, 7, '#0a1014', fill_opacity=.4) + model(body, 'plum') + model(box(-15, -27, 30, 10, 4), 'gold')
            + model(box(-15, 2, 30, 17, 3), 'paper', line('M-9 8H9M-9 13H4', '#7a4a28', 1.5), depth=1)
            + gleam('M-24 10Q-24-2-14-6'))


@sprite('intro/feather', 60, 140)
def feather():
    vane = 'M0 36C-14 24-19 6-17-10L-9-5L-16-18C-13-40-2-56 9-64C19-46 21-28 18-12L10-7L17-3C14 14 9 26 0 36Z'
    barbs = ''.join(line(f'M-16 {y - 14}L1 {y}L20 {y - 16}', '#235fa4', 1.6) for y in range(-40, 34, 11))
    return model(vane, 'water', barbs) + tube('M0 56Q-2-10 7-52', 'paper', 2.4)
