OПOPHИ PEAKЦИИ B KOЛOHИ

ETAЖ2 H = 3.00
ETAЖ1 H = 3.00


CЪCTOЯHИE Постоянен

ET.\K    K1        
  2    30.000
  1    60.000

CЪCTOЯHИE Полезен

ET.\K    K1        
  2          
  1          

KOMБИHAЦИЯ 1

ET.\K    K1        
  2    99.000
  1    99.000
