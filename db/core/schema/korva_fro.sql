-- Fleet: vehicles (equipments) with their load capacity.
CREATE TABLE IF NOT EXISTS korva_fro.equipamento (
  codigo_equipamento numeric PRIMARY KEY
);
ALTER TABLE korva_fro.equipamento
  ADD COLUMN IF NOT EXISTS descricao_equipamento varchar(200),
  ADD COLUMN IF NOT EXISTS placa                 varchar(10),
  ADD COLUMN IF NOT EXISTS capacidade_carga      numeric(15,3);

ALTER TABLE korva_fro.tipo_frota
  ADD COLUMN IF NOT EXISTS descricao                  varchar(100),
  ADD COLUMN IF NOT EXISTS peso_maximo_frota_balancao numeric(15,3),
  ADD COLUMN IF NOT EXISTS peso_minimo_frota_balancao numeric(15,3);
ALTER TABLE korva_fro.equipamento
  ADD COLUMN IF NOT EXISTS codigo_tipo numeric;
-- ---- Load-list closing screen ----
ALTER TABLE korva_fro.equipamento
  ADD COLUMN IF NOT EXISTS ativo_inativo varchar(1) DEFAULT 'A';
-- ---- Building a load list ----
-- The vehicle's plate, its trailer's and the plate's state.
ALTER TABLE korva_fro.equipamento
  ADD COLUMN IF NOT EXISTS numero_placa  varchar(10),
  ADD COLUMN IF NOT EXISTS placa_carreta varchar(10),
  ADD COLUMN IF NOT EXISTS uf_placa      varchar(2);
