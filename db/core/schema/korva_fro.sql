-- Fleet: vehicles (equipments) with their load capacity.
CREATE TABLE IF NOT EXISTS korva_fro.equipamento (
  codigo_equipamento numeric PRIMARY KEY,
  descricao_equipamento varchar(200),
  placa                 varchar(10),
  capacidade_carga      numeric(15,3),
  codigo_tipo numeric,
  -- ---- Load-list closing screen ----
  ativo_inativo varchar(1) DEFAULT 'A',
  -- ---- Building a load list ----
  -- The vehicle's plate, its trailer's and the plate's state.
  numero_placa  varchar(10),
  placa_carreta varchar(10),
  uf_placa      varchar(2),
  condicao_equipamento varchar(1),
  -- The vehicle's own weight, which the manifest declares.
  tara numeric(6),
  -- ---- Places, vehicles, parties ----
  rntrc       varchar(20),
  codigo_marca numeric,
  -- ---- Trip monitoring at Trafegus ----
  -- The vehicle's code at Trafegus, as its search or insert gave it.
  id_integracao_trafegus varchar(30),
  -- The vehicle's wheel type, kept by the fleet register.
  tipo_rodado varchar(2),
  -- The vehicle's RENAVAM, which the fleet register keeps and the load list's manifest lists.
  renavam varchar(11),
  -- Fleet data the load's vehicle and trailers carry (the fleet register writes them).
  tipo_carroceria varchar(2),
  capacidade_m3   numeric(15,3),
  data_aquisicao  timestamp(0) without time zone,
  codigo_proprietario numeric,
  id_integracao_ravex numeric,
  numero_patrimonio varchar(30),
  id_bem            numeric,
  codigo_modelo     numeric
);

