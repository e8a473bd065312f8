-- Cooperative: the rural properties of its members, named on point-of-sale sales.

