"""The playing cards. A card is 100 x 140, and every part has the card's centre as its pivot."""
