-- Social-security retentions of an inbound item: the principal is its base
-- at its rate; the additional, for special retirement, the sum of the three
-- terms' bases at their rates; each to the cent (halves away from zero).
-- The two values come back in p_valor_principal and p_valor_adicional.
CREATE FUNCTION korva_mat.pkg_item_entrada__calcular_impostos_previdencia(p_prev_base_calculo numeric,
                                                                          p_prev_aliquota numeric,
                                                                          INOUT p_valor_principal numeric,
                                                                          p_prev_base_15_anos numeric,
                                                                          p_prev_aliquota_15_anos numeric,
                                                                          p_prev_base_20_anos numeric,
                                                                          p_prev_aliquota_20_anos numeric,
                                                                          p_prev_base_25_anos numeric,
                                                                          p_prev_aliquota_25_anos numeric,
                                                                          INOUT p_valor_adicional numeric)
LANGUAGE sql IMMUTABLE AS $$
  SELECT round(coalesce(p_prev_base_calculo, 0) * coalesce(p_prev_aliquota, 0) / 100, 2),
         round(coalesce(p_prev_base_15_anos, 0) * coalesce(p_prev_aliquota_15_anos, 0) / 100
               + coalesce(p_prev_base_20_anos, 0) * coalesce(p_prev_aliquota_20_anos, 0) / 100
               + coalesce(p_prev_base_25_anos, 0) * coalesce(p_prev_aliquota_25_anos, 0) / 100, 2)
$$;
