; Quivane's default function buttons: buttons 1-15 play the slot lines below the header.
;   1: corner twist
;   2: corner twist, mirrored
;   3: bottom corner insert
;   4: middle-layer edge
;   5: middle-layer edge, mirrored
;   6: three edges round the front face
;   7: three edges round, front and back
;   8: flip two edges in place
;   9: flip two other edges in place
;  10: checkerboard
;  11: diagonals
;  12: the six centres move round
;  13: whole cube a quarter turn about the left-right axis
;  14: whole cube a quarter turn about the front-back axis
;  15: whole cube a quarter turn about the up-down axis
[version]
1.10
[function]
4r,9r,4f,9f,4r,9r,4f
3r,9f,3f,9r,3r,9f,3f
4r,9f,4f,9r,1f,4f,1r
9r,4r,9r,4r,9r,4r,9f,4f,9f,4f,9f,4f
4r,9r,4r,9r,4r,9r,4f,9f,4f,9f,4f,9f
7r,7r,4f,1f,3f,7r,7r,1r,3r,4f,7r,7r
7f,9f,4f,4f,7r,9r,1f,1f
1f,1f,6r,2r,7r,2r,7r,2r,7r,7r,2f,7r,2f,7r,2f,7r,7r,6f,1r,1r
8f,4r,8f,4r,8f,4r,4r,8r,4r,8r,4r,8r,4r,4r
2f,2f,5f,5f,8f,8f
1r,3f,4r,6f,3f,1r,6f,4r,1r,3f,4r,6f
2f,8f,2f,8f,2f,8f,2f,8f
af
bf
cf
