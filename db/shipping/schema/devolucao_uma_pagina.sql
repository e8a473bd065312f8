-- The returned item's weight: the one-page return forms print it and value
-- an item sold by the kilogram by it.
ALTER TABLE korva_ven.devolucao_cliente_item
  ADD COLUMN IF NOT EXISTS peso numeric(15,3);

-- The carrier's vehicle plate on the return forms' carrier block.
ALTER TABLE korva_ven.transportadora
  ADD COLUMN IF NOT EXISTS placa_veiculo varchar(10);
