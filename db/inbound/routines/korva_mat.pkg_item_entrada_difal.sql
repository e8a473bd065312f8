-- DIFAL base of an inbound item: form "U" takes the goods value (or the base
-- typed when released); any other form takes the goods less the origin ICMS,
-- grossed up by the internal rate.
CREATE FUNCTION korva_mat.pkg_item_entrada__calcula_base_dif_aliquota(p_forma_calculo_difal varchar,
                                                                      p_valor_mercadoria numeric,
                                                                      p_diferencial_aliquota numeric,
                                                                      p_aliquota_estado_origem numeric,
                                                                      p_aliquota_icms_interno numeric,
                                                                      p_libera_base_dif_aliquota numeric,
                                                                      p_base_diferencial_aliquota numeric)
RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE
           WHEN coalesce(p_libera_base_dif_aliquota, 0) = 1 THEN coalesce(p_base_diferencial_aliquota, 0)
           WHEN coalesce(p_forma_calculo_difal, 'U') = 'U' THEN round(coalesce(p_valor_mercadoria, 0), 2)
           WHEN coalesce(p_aliquota_icms_interno, 0) >= 100 THEN 0
           ELSE round((coalesce(p_valor_mercadoria, 0)
                       - coalesce(p_valor_mercadoria, 0) * coalesce(p_aliquota_estado_origem, 0) / 100)
                      / (1 - coalesce(p_aliquota_icms_interno, 0) / 100), 2)
         END
$$;

-- DIFAL value of an inbound item: form "U" is the base times the rate
-- differential; any other form is the base at the internal rate less the
-- ICMS of the state of origin.
CREATE FUNCTION korva_mat.pkg_item_entrada__calcula_valor_dif_aliquota(p_forma_calculo_difal varchar,
                                                                       p_valor_mercadoria numeric,
                                                                       p_base_diferencial_aliquota numeric,
                                                                       p_diferencial_aliquota numeric,
                                                                       p_aliquota_icms_interno numeric,
                                                                       p_aliquota_estado_origem numeric)
RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE
           WHEN coalesce(p_forma_calculo_difal, 'U') = 'U'
             THEN round(coalesce(p_base_diferencial_aliquota, 0) * coalesce(p_diferencial_aliquota, 0) / 100, 2)
           ELSE greatest(round(coalesce(p_base_diferencial_aliquota, 0) * coalesce(p_aliquota_icms_interno, 0) / 100
                               - coalesce(p_valor_mercadoria, 0) * coalesce(p_aliquota_estado_origem, 0) / 100, 2), 0)
         END
$$;
