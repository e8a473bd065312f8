E'\' :x' || $tag$ :z $tag$ || /* :w /* :v */ */ :y -- :c
:d