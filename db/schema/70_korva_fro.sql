-- Fleet: vehicles (equipments) with their load capacity.
CREATE TABLE IF NOT EXISTS korva_fro.equipamento (
  codigo_equipamento numeric PRIMARY KEY
);
ALTER TABLE korva_fro.equipamento
  ADD COLUMN IF NOT EXISTS descricao_equipamento varchar(200),
  ADD COLUMN IF NOT EXISTS placa                 varchar(10),
  ADD COLUMN IF NOT EXISTS capacidade_carga      numeric(15,3);
