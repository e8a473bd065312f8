CREATE OR REPLACE VIEW korva_mat.v_material AS
  SELECT m.codigo_material, m.utiliza_lote_validade FROM korva_mat.material m;
