"""The colours of a landscape at one season and hour. Painters take one as `pal`."""

SUMMER = dict(
    sky=['#5f9fc4', '#a9c8cf', '#fbd9a6', '#ffc884'], sun='#fff6cf', haze='#a9c4cc', peak='#8792bd',
    grass=['#1f5240', '#3c7f43', '#6ea845', '#a9c953', '#e6e47e'],
    water=['#164c6c', '#2379a8', '#3f9fd0', '#8fdbe4', '#f2fff6'],
    road=['#7a5630', '#b98c52', '#dfb977', '#f3d99c', '#fff0c6'],
    leaf=['#143634', '#235c3c', '#458a40', '#8fbf4a', '#e4ec84'],
    pine=['#0f2c34', '#17484a', '#276a54', '#559660', '#b0cc78'],
    turning=['#562626', '#9c4422', '#d9792a', '#f5b03e', '#ffe68a'],
    blossom=['#5c3058', '#a8507c', '#e088a0', '#f9bcc2', '#fff0e4'],
    flowers=['#fffaf0', '#ffd84e', '#ee5a52', '#b592ec'])
